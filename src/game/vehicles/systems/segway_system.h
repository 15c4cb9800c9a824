#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/prelude.h"

namespace game {

/// What the rider of a segway asks of it.
struct zvSegwayInput : zvSeatedInput {
  float forward = 0;  ///< 0 to 1.
  float reverse = 0;  ///< 0 to 1.
  float steer = 0;    ///< -1 to 1.
  bool offBalance = false;
  float lookX = 0;
  float lookY = 0;

  void Reset() override {
    forward = reverse = steer = lookX = lookY = 0;
    offBalance = false;
    zvSeatedInput::Reset();
  }
};

/// Balances and drives a segway: on the ground it is pulled upright, its level speed is set from the throttle, and it
/// turns on the spot or more slowly on the move. It tells whether it is still upright.
class zvSegwaySystem : public Component {
  ZV_TYPE(zvSegwaySystem, Component);

 public:
  Ref<SceneObject> leftWheel;
  Ref<SceneObject> rightWheel;
  float angleForce = 6;
  float speed = 0.1f;         ///< Metres a step at full throttle, as a velocity over 0.03 s.
  float groundHeight = 0.4f;  ///< Metres: ground nearer than this under the probe carries it.
  bool onGround = false;
  bool hasGround = false;
  float engineVolume = 0;
  float enginePitch = 1;
  float currentRot = 0;      ///< Degrees of heading turned on the ground; unused.
  Vec3 com{0};               ///< Unused.
  bool forceCOM = false;     ///< Unused.
  Vec3 platformVelocity{0};  ///< Unused.
  float stickyForce = 0;     ///< Unused.

  Ref<RigidBody> body();
  /// One step: false once it has tipped over.
  bool ProcessPhysics(const zvSegwayInput& input);
  void GroundCheck();
  /// A dynamic body's whole velocity becomes `positionDelta` over 0.03 s; a kinematic one is moved.
  static void Move(const Ref<RigidBody>& body, const Vec3& positionDelta, const Quat& rotationDelta);

 private:
  Ref<RigidBody> _body;
};

}  // namespace game
