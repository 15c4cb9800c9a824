#pragma once

#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace engine {
class WheelCollider;
}  // namespace engine

namespace game {

class zvFollowCamera;

namespace zvVehicleV2 {

/// What the rider of a torque-driven body asks for in a step.
struct zvTorqueInput {
  ZV_STRUCT(zvTorqueInput);
  bool jump = false;  ///< Latched until a jump happens.
  float torqueX = 0;  ///< The stick, -1 .. 1.
  float torqueY = 0;
  Vec3 camForward = kForward;  ///< Of the rider's camera.
  Vec3 camRight = kRight;

  void Reset() { *this = {}; }
};

}  // namespace zvVehicleV2

/// Rolls or pushes a ball-like body by the rider's stick, as the camera shows the way, and jumps it.
class zvTorqueController : public zvPlacementBehaviour {
  ZV_TYPE(zvTorqueController, zvPlacementBehaviour);

 public:
  Ref<SceneObject> jumpTransform;  ///< The frame the shoulders rise in; the ball's own when empty.
  Vec3 shouldersStart;             ///< Metres, in `jumpTransform`'s space.
  zvVehicleV2::zvTorqueInput _input;
  Ref<RigidBody> ball;
  Ref<zvFollowCamera> followCamera;
  int playerNum = 1;
  float torqueForce = 1;  ///< Times 100 newton metres at full stick.
  float moveForce = 1;    ///< Times 10 newtons at full stick.
  bool restrictY = true;  ///< The camera's axes are laid level.
  bool useJumpForce = false;
  float jumpForce = 1;  ///< Times 1000, for the physics toolbox's timed push.
  bool deleteOnComplete = false;
  bool checkIfGrounded = false;
  bool sphereCheckGround = false;
  List<Ref<WheelCollider>> wheels;
  float jumpDuration = 0.3f;   ///< Seconds.
  float jumpInterval = 0.75f;  ///< Seconds between jumps.
  float lastJumpTime = 0;      ///< Game time, seconds.
  bool useBallMovement = true;
  bool useSoundOnJump = false;
  Ref<AudioClip> jumpSound;
  bool useShouldersOnJump = false;
  Ref<SceneObject> shoulders;
  float shouldersStartY = 0;  ///< Held for the scene data.
  float jumpFrog = 0.4f;      ///< Metres the shoulders rise at a jump.
  bool moveWhileGrounded = false;
  bool useTorqueInAir = true;
  int minGroundWheels = 3;
  bool V3Style = false;
  bool relativeTorque = false;
  bool relativeMovement = false;
  bool isWaiting = false;  ///< Held for the scene data.

  void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement) override;
  void ProcessInput(const Ref<zvPlayer>& controls) override;
  void UpdateTorque();

 protected:
  void PhysicsStep() override;

 private:
  /// Whether the ball stands on something, and how many wheels do.
  bool IsGrounded(int& groundedWheels) const;
  void LiftShoulders(float share);
};

}  // namespace game
