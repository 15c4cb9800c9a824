#pragma once

#include "game/prelude.h"

namespace game {

class zvHeliMainRotor;
class zvHeliTailRotor;
class zvTrackingFloorDust;
struct zvHeliInput;

/// A helicopter's engine: its power and its speed follow the throttle with a lag.
class zvHeliEngine : public Component {
  ZV_TYPE(zvHeliEngine, Component);

 public:
  float maxHP = 140;
  float maxRPM = 2700;                              ///< Turns a minute at full throttle.
  float powerDelay = 2;                             ///< Per second: how fast power and speed catch up.
  Curve powerCurve = Curve::EaseInOut(0, 0, 1, 1);  ///< Share of `maxHP` by throttle.

  float CurrentHP() const { return currentHP; }
  float CurrentRPM() const { return currentRPM; }

  /// One step toward `throttle`, 0 to 1.
  void UpdateEngine(float throttle);

 private:
  float currentHP = 0;
  float currentRPM = 0;
};

/// The flight of a helicopter. Each physics step its pilot's seat hands it the controls, and it runs the engine, spins
/// both rotors, and lifts, tilts, turns and levels the body; then it measures the ground and the water below, which
/// weaken the push of the tilt near them and raise the dust. A broken main rotor ends lift and tilt; a broken tail
/// rotor spins it.
class zvHelicopterSystem : public Component {
  ZV_TYPE(zvHelicopterSystem, Component);

 public:
  Ref<zvHeliMainRotor> mainRotor;
  Ref<zvHeliTailRotor> tailRotor;
  Ref<zvHeliEngine> engine;
  Ref<zvTrackingFloorDust> floorDust;  ///< May be absent.
  Ref<RigidBody> body;                 ///< This object's, when not set.
  Ref<Component> audioPlayer;          ///< Authored; the audio finds the system by itself.
  float maxLiftForce = 100;            ///< Metres per second squared above gravity, at full collective and speed.
  float tailForce = 2;                 ///< Of yaw, per second squared.
  float cyclicForce = 2;               ///< Of roll and pitch, per second squared.
  float autoLevelForce = 2;            ///< Per second squared, against the tilt.
  float maxDps = 3000;                 ///< Degrees a second that the rotors turn at most.
  float minCyclic = 8000;              ///< Newtons of travel per unit of tilt, near the ground or water.
  float maxCyclic = 25000;             ///< And higher up.
  float cyclicForceMultiplier = 1000;  ///< One of the two, chosen each step.
  LayerMask checkFloor;                ///< The ground below; never the helicopter's own colliders.
  float groundHeight = 0;              ///< Metres below the helicopter; infinity over nothing.
  float waterHeight = 0;               ///< Metres above the water level.
  Vec3 flatFwd{0};
  Vec3 flatRight{0};
  float forwardDot = 0;
  float rightDot = 0;
  float passed = 1;  ///< The last step's share of a 60th of a second.
  float lastAdd = 0;
  float nRPMfactor = 0;  ///< The rotor's normalised power, of the last lift.

  void UpdatePhysics(zvHeliInput& input);
  void ResetVehicle() {}

  virtual void HandleLift(const Ref<RigidBody>& rigidBody, const zvHeliInput& input);
  virtual void HandleCyclic(const Ref<RigidBody>& rigidBody, const zvHeliInput& input);
  virtual void HandlePedals(const Ref<RigidBody>& rigidBody, const zvHeliInput& input);
  virtual void AutoLevel(const Ref<RigidBody>& rigidBody);

  Ref<RigidBody> GetBody();

 private:
  void MeasureTilt();
  void ProbeBelow();
};

}  // namespace game
