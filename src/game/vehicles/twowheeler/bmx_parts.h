#pragma once

#include "game/mechanics/physics/aim_stabilization.h"
#include "game/prelude.h"

namespace engine {
class WheelCollider;
}  // namespace engine

namespace game {

/// The crank and its two pedals, as seen.
struct zvBMXPedalSet {
  ZV_STRUCT(zvBMXPedalSet);
  Ref<SceneObject> axis;  ///< The crank.
  Ref<SceneObject> leftPedal;
  Ref<SceneObject> rightPedal;
};

/// Turns a pedalling demand into a turning crank and a drive that pulses twice a turn.
struct zvBMXPedals {
  ZV_STRUCT(zvBMXPedals);

  zvBMXPedalSet pedalVisual;
  float currentThrottle = 0;  ///< Unused.
  float outputThrottle = 0;   ///< Unused.
  float pedalSpeed = 1;       ///< Radians a second of crank at full demand.
  float pedalDelta = 0;       ///< Radians of crank in the last update.
  float stickyThrottle = 0;   ///< Unused.
  float restRotation = 90;    ///< Unused.

  float pedalRotation() const { return _pedalRotation; }
  float pedalForce() const { return _pedalForce; }            ///< 0 to 1.
  float angularPosition() const { return _angularPosition; }  ///< Radians of crank, 0 to 2 pi.
  void SetAngularPosition(float radians) { _angularPosition = radians; }

  /// Each frame, with the demand: -1 turns the crank backwards, which drives nothing.
  void UpdatePedals(float throttle, float deltaTime);
  void UpdateVisuals() const;
  static void SetXlocalEular(const Ref<SceneObject>& transform, float degrees);

 private:
  float _pedalRotation = 0;
  float _pedalForce = 0;
  float _angularPosition = 0;
};

/// Holds a bike's body upright, or leaning towards `crossV`, by torques, and shifts its centre of mass.
class zvBMXStabilization : public Component {
  ZV_TYPE(zvBMXStabilization, Component);

 public:
  zvAimStabilization stabilization;
  Ref<RigidBody> body;
  Ref<SceneObject> bodyTransform;
  Ref<SceneObject> centerOfMassTransform;
  bool useFixedUpdate = false;  ///< Runs its own torques each step instead of waiting to be called.
  bool useFwd = false;
  bool useUp = true;
  bool useRight = false;
  float leanSideWays = 0;
  float sideLeanMax = 0.5f;  ///< Metres.
  float leanFwds = 0;
  float fwdLeanMax = 0.5f;
  float pullUp = 0;
  float pullUpMax = 0.5f;
  Vec3 crossV = kRight;  ///< Where the body's right axis is aimed.

  void UpdateStabilization();
  void UpdateCom();

 protected:
  void PhysicsStep() override {
    if (useFixedUpdate) UpdateStabilization();
  }
};

/// One wheel of the simple bike.
struct zvBMXSimpleWheel {
  ZV_STRUCT(zvBMXSimpleWheel);
  Ref<WheelCollider> wheelCollider;
  Ref<SceneObject> wheelTransform;
  Ref<SceneObject> caliperTransform;
  bool steer = false;
  bool drive = false;
  bool brake = true;
  float angularPosition = 0;  ///< Degrees.
};

/// A bike that stands on the engine's wheels alone and keeps upright by itself; nobody rides it.
class zvBMXSimple : public Component {
  ZV_TYPE(zvBMXSimple, Component);

 public:
  List<zvBMXSimpleWheel> wheels;
  Ref<RigidBody> bmxBody;
  Ref<zvBMXStabilization> stabilization;
  float maxSteerAngle = 70;
  float steerInput = 0;
  float pedalInput = 0;  ///< Newton metres added to each driven wheel's motor every step that it is down.
  float brakeInput = 0;  ///< Unused.
  float m_speed = 0;

  float speed() const { return m_speed; }

 protected:
  void PhysicsStep() override;
};

}  // namespace game
