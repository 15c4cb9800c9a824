#pragma once

#include "game/avatar/controllers/avatar_controllable.h"
#include "game/prelude.h"

namespace engine {
class WheelCollider;
}  // namespace engine

namespace game {

/// What the rider of a rolling body asks of it.
struct zvTorqueInput {
  bool jump = false;
  float torqueX = 0;
  float torqueY = 0;
  Vec3 camForward{kForward};
  Vec3 camRight{kRight};

  void Reset() { *this = {}; }
};

/// Rolls and pushes a ball-like body by the move stick, and makes it jump for a moment.
class zvTorqueAvatarControllable : public zvAvatarControllable {
  ZV_TYPE(zvTorqueAvatarControllable, zvAvatarControllable);

 public:
  Ref<RigidBody> ball;
  Ref<SceneObject> jumpTransform;  ///< The ball's when empty.
  float torqueForce = 1;
  float moveForce = 1;
  bool restrictY = true;  ///< Keeps the camera's axes level.
  bool useJumpForce = false;
  float jumpForce = 1;
  bool checkIfGrounded = false;
  bool sphereCheckGround = false;
  float jumpDuration = 0.3f;
  float jumpInterval = 0.75f;
  bool useBallMovement = true;
  bool useSoundOnJump = false;
  Ref<AudioClip> jumpSound;
  bool useShouldersOnJump = false;
  Ref<SceneObject> shoulders;  ///< Kicked up, or in, as it jumps.
  bool jumpToCenter = false;
  float jumpFrog = 0.4f;
  bool moveWhileGrounded = false;
  bool allowWhileFloating = false;
  Ref<SceneObject> waterMarker;
  bool useTorqueInAir = true;
  int minGroundWheels = 3;
  bool V3Style = false;
  bool relativeTorque = false;
  bool relativeMovement = false;

  float lastJumpTime = 0;  ///< Game time.
  Vec3 shouldersStart{};

  zvTorqueInput& input();

  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override { UpdateTorque(); }
  void UpdateTorque();

 protected:
  void Initialize() override;

 private:
  int GroundedWheels() const;
  void PlaceShoulders(float recoil);

  std::optional<zvTorqueInput> _input;
  List<Ref<WheelCollider>> _wheels;
};

}  // namespace game
