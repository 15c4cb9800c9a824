#pragma once

#include "game/prelude.h"

namespace game {

class zvDroneRotor;
class zvPlayer;

/// What a pilot asks of a small flying machine, each axis -1..1.
struct zvFlyingInput {
  float surge = 0;  ///< Ahead.
  float heave = 0;  ///< Up.
  float sway = 0;   ///< Right.
  float roll = 0;
  float pitch = 0;
  float yaw = 0;

  virtual ~zvFlyingInput() = default;
  virtual void Reset();
};

/// The flight core of a small flying machine: holds its body at a height while no climb is asked for, keeps it
/// upright toward `stabilizationNormal`, and lifts it out of water.
class zvFlyingVehicle : public Component {
  ZV_TYPE(zvFlyingVehicle, Component);

 public:
  float currentHeight = 0;           ///< World height, metres.
  float targetLevitationHeight = 0;  ///< World height, metres, that the hold aims at.
  float threshold = 1;               ///< Metres from the target at which the hold lifts with all its force.
  float ascendForce = 1;             ///< Metres per second of lift given each step, far below the target.
  float velocityRemovalFactor = 0.99f;
  bool stabilize = true;
  float stability = 0.3f;       ///< Seconds of spin looked ahead, times the speed below.
  float stablizationSpeed = 2;  ///< Per second; the upright torque grows with its square.
  Vec3 stabilizationNormal{0};  ///< Where the body's up is turned; none while zero.
  float risePower = 1;          ///< Authored; not read.
  float fallFactor = 0.25f;     ///< Authored; not read.
  bool flightActive = false;    ///< The height hold runs this step.
  bool inited = false;

  /// Made on first use, reset.
  virtual zvFlyingInput& input();
  /// The body found on this object, else the first among its children.
  Ref<RigidBody> targetBody();

  virtual void ProcessInput(const Ref<zvPlayer>& player);
  virtual void ProcessPhysics();
  virtual void UpdateWaterLevel();
  virtual void SetTargetLevetationHeight();
  virtual void UpdateFlightForces();
  virtual float GetCurrentY();
  virtual Vec3 GetLocation();
  virtual void Freeze();
  virtual void UnFreeze();
  virtual void Crash();
  virtual void SetMinimumLevel(float level);

  void Init();

 protected:
  void Started() override;

 private:
  std::optional<zvFlyingInput> _input;
  Ref<RigidBody> _targetBody;
};

/// A flying machine flown by its owner; no step of its own.
class zvDroneController : public zvFlyingVehicle {
  ZV_TYPE(zvDroneController, zvFlyingVehicle);
};

/// A flying machine flown by its owner; no step of its own.
class zvFantomController : public zvFlyingVehicle {
  ZV_TYPE(zvFantomController, zvFlyingVehicle);
};

/// A flying machine flown by its owner; no step of its own.
class zvHelicopterController : public zvFlyingVehicle {
  ZV_TYPE(zvHelicopterController, zvFlyingVehicle);
};

/// A quad-rotor camera drone: heave spins it up, the stick tilts it, and it leans into where it is flown.
class zvFantomDroneVehicle : public zvFlyingVehicle {
  ZV_TYPE(zvFantomDroneVehicle, zvFlyingVehicle);

 public:
  float yawPower = 1;
  float heavePower = 1;
  float heaveSpeed = 0;        ///< The throttle, 0.05..1 once flying.
  float heaveFallOff = 0.03f;  ///< Taken off the throttle each step while no climb is asked for.
  float fullPower = 1;
  float maximumTilt = 25;  ///< Degrees.
  float groundSpeedFactor = 0.75f;
  float engineSwaySpeed = 0;
  float enginesurgeSpeed = 0;  ///< Not read.
  List<Ref<zvDroneRotor>> rotors;
  bool isSpinning = false;
  bool isCrashed = false;

  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics() override;
  void Crash() override;

  /// An exponential response of a stick value; nothing uses it.
  static float ExpoVal(float value);

 protected:
  void PhysicsStep() override;

 private:
  void Fly(const Ref<RigidBody>& body);
};

/// Hovers its body at a height of its own, upright, every physics step.
class zvLevitatingVehicle : public Component {
  ZV_TYPE(zvLevitatingVehicle, Component);

 public:
  float targetLevitationHeight = 0;  ///< World height, metres.
  float currentHeight = 0;           ///< World height, metres.
  float threshold = 1;               ///< Metres.
  float ascendForce = 1;             ///< Metres per second per step.
  float risePower = 1;               ///< Metres that `Ascend` (1) raises the target.
  float fallFactor = 0.25f;          ///< Share of `risePower` for a descent.
  float velocityRemovalFactor = 0.99f;
  bool stabilize = true;
  float stability = 0.3f;
  float stablizationSpeed = 2;  ///< Per second.
  Vec3 stabilizationNormal{0};
  Ref<RigidBody> targetBody;  ///< This object's body, else the first among its children.
  bool levitationEnabled = true;

  virtual void Ascend(float value);
  virtual void SetTargetLevetationHeight();
  virtual void UpdateLevitationForces();

 protected:
  void Started() override;
  void PhysicsStep() override;
};

/// The height hold shared by the flying and the levitating vehicle: a velocity change that lifts `body` toward
/// `targetHeight` and takes away most of its vertical speed near and above it. Answers the body's height.
float HoldHeight(RigidBody& body, float targetHeight, float threshold, float ascendForce, float velocityRemovalFactor);

/// The upright torque that turns `up` (the component's own up) toward `normal`, looking ahead by the body's spin.
void StabilizeUpright(RigidBody& body, const Vec3& up, const Vec3& normal, float stability, float speed);

/// The body on `object`, else the first among its children.
Ref<RigidBody> FindTargetBody(SceneObject& object);

}  // namespace game
