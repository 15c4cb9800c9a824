#pragma once

#include "game/prelude.h"

namespace engine {
class ConfigurableJoint;
}  // namespace engine

namespace game {

using engine::ConfigurableJoint;

class zvClusterForceEngine;
class zvFlowZone;
class zvLevitatingVehicle;
struct zvBlimpInput;

/// An airship, floated at a height by its lift cluster. Each physics step it turns its pilot's controls into engine
/// speed, thrust along its nose, a turn, a new height for the lift, the strength of its fans' wash and the tilt of the
/// fans. It slides only along its thrust, and brakes all drift without it. A hull made kinematic is parked and takes no
/// input.
class zvAirshipController : public Component {
  ZV_TYPE(zvAirshipController, Component);

 public:
  Ref<RigidBody> parentBody;
  Ref<zvClusterForceEngine> clusterForceEngine;  ///< The first among the children, when not set.
  Ref<zvLevitatingVehicle> levitatingVehicle;    ///< Held, not driven.
  List<Ref<SceneObject>> thrusters;              ///< Held, not driven.
  Ref<zvFlowZone> leftFlow;
  Ref<zvFlowZone> rightFlow;
  Ref<SceneObject> leftFan;
  Ref<SceneObject> rightFan;
  float steerInput = 0;  ///< The last step's, negated.
  float throttleInput = 0;
  float ascendInput = 0;
  float brakeInput = 0;
  float engineSpeed = 0;       ///< -0.5 to 1: the throttle, smoothed.
  float fullPower = 70;        ///< Of the fans' wash at full input.
  float throttlePower = 9100;  ///< Newton seconds of thrust a step, at full engine speed.
  // Authored, not read.
  float steerPower = 10000;
  float ascendPower = 7000;
  Vec3 myFwd{0};
  Vec3 leftRot{0};
  Vec3 rightRot{0};
  bool isLocked = false;

  /// Nothing while the body is kinematic, not even the copy of the input.
  void UpdatePhysics(const zvBlimpInput& input);
  void ResetVehicle() {}
  float GetCurrentY();
  Vec3 GetLocation();
  void Freeze();
  void UnFreeze();
  void SetMinimumLevel(float level);

 protected:
  void Started() override;

 private:
  void TiltFans(const Vec3& thrust);
};

/// A hinged door of an airship's gondola. Closing it swings it shut with a torque against its joint's limit, every
/// step until it is released.
class zvBlimpDoor : public Component {
  ZV_TYPE(zvBlimpDoor, Component);

 public:
  Ref<RigidBody> rb;          ///< This object's, when not set.
  Ref<ConfigurableJoint> cj;  ///< This object's, when not set.
  float maxAngle = 0;         ///< The joint's low angular x limit, in degrees.
  bool isClosing = false;
  bool isClosed = false;  ///< Nothing sets it.
  float closeTime = 0;
  Vec3 torqueV{3, 0, 0};  ///< Per second squared, in the door's own axes.
  // Authored, not read.
  float closeLow = 0;
  float openLow = 0;
  bool useHigh = false;
  float closeHigh = 0;
  float openHigh = 0;

  void CloseDoor();
  void ReleaseDoor();

 protected:
  void Started() override;
  void PhysicsStep() override;
};

}  // namespace game
