#pragma once

#include "game/avatar/locomotion/walking_movement_avatar_controller.h"
#include "game/prelude.h"

namespace game {

/// A frog on its feet: the player's stick, sprint, slow and strafe become its walk, its capsule fits the walk or the
/// jump, and its animator is fed. It moves the body itself wherever the animation does not.
/// The names of the frog animator's parameters, which the player's walker and the bots' walkers both feed.
struct zvFrogAnimatorParameters {
  std::string ANIMATOR_FORWARD = "Forward";
  std::string ANIMATOR_TURN = "Turn";
  std::string ANIMATOR_ONGROUND = "OnGround";
  std::string ANIMATOR_JUMPSTYLE = "JumpStyle";
  std::string ANIMATOR_LANDSTYLE = "LandStyle";
  std::string ANIMATOR_GROUNDDISTANCE = "GroundDistance";
  std::string ANIMATOR_VELOCITY_Y = "VelocityY";
  std::string ANIMATOR_AIRTIME = "AirTime";
  std::string ANIMATOR_MOVEMENT_X = "MovementX";
  std::string ANIMATOR_MOVEMENT_Z = "MovementZ";
};

class zvFrogWalkingAvatarController : public zvWalkingMovementAvatarController, public zvFrogAnimatorParameters {
  ZV_TYPE(zvFrogWalkingAvatarController, zvWalkingMovementAvatarController);

 public:
  float minStrafeSpeed = 0.7f;  ///< In slow mode.
  float maxStrafeSpeed = 1;

  /// Not while strafing, which the stick moves.
  bool animationControlsMovement() override;
  void ProcessEntity(const Ref<zvAvatarEntity>& entity) override { zvWalkingAvatarController::ProcessEntity(entity); }
  void ProcessInput(const Ref<zvPlayer>& player) override;
  /// Faces the frog the way that it lay.
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void HandleFriction() override;
  Ref<SceneObject> GetFeetLocation() override;
  float GetSphereCastRadius() override { return capsuleScaler.castRadius; }
  void UpdateAnimator() override;
  void UpdatePhysicsAnimator() override;

  void ProcessAnimator(float deltaTime);
  void ProcessAnimatorMovement();
};

/// A frog walking for a bot: toward its destination, stopping there, asking for navigation when it is far off.
class zvFrogMovementAvatarController : public zvWalkingAvatarController {
  ZV_TYPE(zvFrogMovementAvatarController, zvWalkingAvatarController);

 public:
  zvCapsuleScaler capsuleScaler;
  bool solveBot = false;

  void Init() override;
  void Reset() override;
  void SetUpAnimator() override;
  void ProcessBot(const Ref<zvBot>& bot) override;
  /// Solves the bot a second time.
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;

  virtual void SolveBot(const Ref<zvBot>& bot);
  virtual void UpdateMovementInput();
  virtual void CheckNavigationComplete(const Ref<zvBot>& bot);

 protected:
  Ref<zvBot> _bot;
};

/// A frog walking controller that animates and moves the body in one step a frame.
class zvFrogStrafeWalkingAvatarController : public zvFrogMovementAvatarController, public zvFrogAnimatorParameters {
  ZV_TYPE(zvFrogStrafeWalkingAvatarController, zvFrogMovementAvatarController);

 public:
  bool animationControlsMovement() override;
  void ProcessEntity(const Ref<zvAvatarEntity>& entity) override { zvWalkingAvatarController::ProcessEntity(entity); }
  /// Jump is read even through a menu.
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void HandleFriction() override;
  Ref<SceneObject> GetFeetLocation() override;
  float GetSphereCastRadius() override { return capsuleScaler.castRadius; }
  void UpdateAnimator() override;
};

/// A frog that stands still to look at something it holds.
class zvFrogExamineAvatarController : public zvFrogWalkingAvatarController {
  ZV_TYPE(zvFrogExamineAvatarController, zvFrogWalkingAvatarController);

 public:
  Ref<SceneObject> overrideHeadTransform;

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::EXAMINE; }
  bool headLookAtMovement() override { return false; }
  bool allowDefaultPropControls() override { return false; }
  Ref<SceneObject> targetTransform() override;
  /// It only looks about: the stick turns nothing into a walk.
  void ProcessInput(const Ref<zvPlayer>& player) override;
};

}  // namespace game
