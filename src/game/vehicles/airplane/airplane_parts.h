#pragma once

#include "engine/input/controls.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
class WheelCollider;
}  // namespace engine

namespace game {

class PM_BaseAirplane_Input;

/// Which control a surface follows.
ZV_ENUM(ControlSurfaceType, Rudder, Elevator, Flap, Aileron);

/// A fuel tank, drained by its engine in proportion to the power drawn.
class PM_Airplane_Fuel : public Component {
  ZV_TYPE(PM_Airplane_Fuel, Component);

 public:
  float fuelCapacity = 26;    ///< Units (gallons).
  float fuelBurnRate = 6.1f;  ///< Units per hour at full power.
  Event<> onFuelFull;
  float currentFuel = 0;
  float normalizeFuel = 0;  ///< 0..1.

  float CurrentFuel() const { return currentFuel; }
  float NormalizedFuel() const { return normalizeFuel; }

  void InitFuel() { ResetFuel(); }
  void ResetFuel();
  /// Drains for one frame at `power` (0..1).
  void UpdateFuel(float power);
  /// Within 0..capacity; a full tank raises `onFuelFull`.
  void AddFuel(float amount);

 private:
  /// Drains for one frame at `power`; answers whether the tank is empty.
  bool Drain(float power);
  friend class PM_Airplane_Engine;
};

/// A propeller: it turns with its engine's speed, swaps to blurred models when fast and can be broken.
class PM_Airplane_Propeller : public Component {
  ZV_TYPE(PM_Airplane_Propeller, Component);

 public:
  float minRotationRPM = 30;   ///< Also the most it turns in a frame, in degrees.
  float minQuadRPMs = 300;     ///< Above it the blurred model shows and the spin is raised.
  float minTextureSwap = 600;  ///< Above it the blur takes its second material.
  Ref<SceneObject> mainProp;
  Ref<SceneObject> blurredProp;
  Ref<Renderer> blurRenderer;
  Ref<Material> blurLevel1;
  Ref<Material> blurLevel2;
  Event<float> onPropellerSpin;  ///< The turn of this frame, in degrees.
  Ref<ParticleSystem> smoke;

  bool broken() const { return _broken; }
  void SetBroken(bool value) { _broken = value; }
  /// Since it first was read.
  zvStopWatch& breakTime() { return *_breakTime; }

  void HandlePropeller(float rpm);
  void HandleSwapping(float rpm);
  /// Hides both models and lets the smoke out, once.
  void BreakPropeller();

 protected:
  void Created() override;

 private:
  bool _broken = false;
  zvLazyStopWatch _breakTime;
};

/// An engine: its throttle gives power along the curve, a push along the airplane's nose, speed and fuel use.
class PM_Airplane_Engine : public Component {
  ZV_TYPE(PM_Airplane_Engine, Component);

 public:
  float maxForce = 200;  ///< Newtons at full power.
  float maxRPM = 2550;
  float shutOffSpeed = 2;  ///< Throttles per second that a shut engine winds down.
  Curve powerCurve = Curve::Linear(0, 0, 1, 1);
  Ref<PM_Airplane_Propeller> propeller;
  bool isShutOff = false;
  float lastThrottleValue = 0;
  float finalShutoffThrottleValue = 0;  ///< Held; not read.
  Ref<PM_Airplane_Fuel> fuel;
  float currentRPM = 0;

  void ShutEngineOff(bool value) { isShutOff = value; }
  float CurrentRPM() const { return currentRPM; }

  /// The push for this step at `throttle`, in world space.
  Vec3 CalculateForce(float throttle);
  void HandleFuel(float power);

 protected:
  void Created() override;
};

/// A moving surface of the airplane (rudder, elevator, flap or aileron), which only turns its graphic.
class PM_Airplane_ControlSurface : public Component {
  ZV_TYPE(PM_Airplane_ControlSurface, Component);

 public:
  ControlSurfaceType type = ControlSurfaceType::Rudder;
  float maxAngle = 30;  ///< Degrees at full control.
  Vec3 axis{1, 0, 0};
  Ref<SceneObject> controlSurfaceGraphic;
  float smoothSpeed = 2;         ///< Per second.
  float wantedAngle = 0;         ///< Degrees.
  List<Ref<SceneObject>> flaps;  ///< Not read.

  /// Takes the wanted angle from the control that this type follows.
  void HandleControlSurface(const PM_BaseAirplane_Input& input);

 protected:
  void Frame() override;
};

/// A wheel of the undercarriage: it may brake and steer, and says whether it stands on the ground.
class PM_Airplane_Wheel : public Component {
  ZV_TYPE(PM_Airplane_Wheel, Component);

 public:
  static constexpr float kRestlessTorque = 1e-12f;  ///< Newton metres that keep the wheel from ever resting.

  Ref<SceneObject> wheelGraphic;
  bool isBraking = false;
  float brakePower = 5;  ///< Newton metres at full brake.
  bool isSteering = false;
  float steerAngle = 20;  ///< Degrees at full yaw.
  float steerSmoothSpeed = 2;
  Ref<WheelCollider> WheelCol;
  Vec3 worldPos{0};
  Quat worldRot = kIdentity;
  float finalBrakeForce = 0;
  float finalSteerAngle = 0;
  bool isGrounded = false;

  bool IsGrounded() const { return isGrounded; }

  void InitWheel();
  void HandleWheel(const PM_BaseAirplane_Input& input);

 protected:
  void Created() override;
};

/// A lift near the ground, growing as the airplane comes down and as it speeds up.
class PM_Airplane_GroundEffect : public Component {
  ZV_TYPE(PM_Airplane_GroundEffect, Component);

 public:
  float maxGroundDistance = 3;  ///< Metres.
  float liftForce = 100;        ///< Newtons per metre under `maxGroundDistance`.
  float maxSpeed = 15;          ///< Metres per second at which it is whole.
  Ref<RigidBody> rb;

  virtual void HandleGroundEffect();

 protected:
  void Created() override;
  void PhysicsStep() override;
};

/// Keeps where the airplane was struck and how.
class PM_Airplane_Collisions : public Component {
  ZV_TYPE(PM_Airplane_Collisions, Component);

 public:
  List<Vec3> hitPoints;
  List<Vec3> hitNormals;

 protected:
  void CollisionBegan(const Collision& collision) override;
};

/// A key that cuts the engine.
class PM_Airplane_EngineCutoff : public Component {
  ZV_TYPE(PM_Airplane_EngineCutoff, Component);

 public:
  Key cutoffKey = Key::O;
  Event<> onEngineCutoff;

  void HandleEngineCutoff() { onEngineCutoff(); }

 protected:
  void Frame() override;
};

/// A body that holds itself up against gravity along its own up.
class PM_Rigidbody_Examples : public Component {
  ZV_TYPE(PM_Rigidbody_Examples, Component);

 public:
  Ref<RigidBody> rb;

 protected:
  void Created() override;
  void PhysicsStep() override;
};

/// Whether a downward ray from `from` meets something tagged "ground", and how far below.
std::optional<float> GroundBelow(const Vec3& from, const Ref<RigidBody>& self);

}  // namespace game
