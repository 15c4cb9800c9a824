#pragma once

#include "game/avatar/locomotion/grounded_avatar_controller.h"
#include "game/prelude.h"

namespace game {

class zvTargetingSystemAvatarControllable;

/// What a character wants of its body, from a player or a bot. Directions are in the world.
struct zvCharacterInput {
  virtual ~zvCharacterInput() = default;
  virtual void Reset();

  Vec3 move{0};  ///< Its length is the strength.
  Vec3 stickMove{0};
  Vec3 look{kForward};
  Vec3 camForward{kForward};  ///< Level.
  Vec3 camRight{kRight};
  bool hasWatchPosition = false;
  Vec3 watchPosition{0};  ///< What held props turn toward.
  Vec3 aimPosition{0};
  bool jump = false;  ///< Pressed and not yet used.
  bool jumpHeld = false;
  bool attack = false;
  bool hasDestination = false;
  Vec3 targetDestination{0};
  float dot = -1;  ///< How well the avatar faces its destination.
  float movementSpeedFactor = 0;
  float steer = 0;
  float currentWalkSpeed = 0;
};

/// A grounded controller steered by a player or a bot: camera-relative input, turning toward the movement, and the
/// root motion of the animator queued for the next movement step.
class zvGroundedCharacterAvatarController : public zvGroundedAvatarController {
  ZV_TYPE(zvGroundedCharacterAvatarController, zvGroundedAvatarController);

 public:
  float physicsDelta = Clock::kStep;
  float animateDelta = 0;
  List<Vec3> deltaPositions;  ///< Root motion waiting for the next movement step.
  List<Quat> deltaRotations;
  float forwardAcceleration = 4;
  float turnSensitivity = 0.2f;
  float turnAcceleration = 1;
  float turnAccelerationTarget = 1;
  float forward = 0;  ///< The smoothed strength of the move.
  Ref<zvTargetingSystemAvatarControllable> targetingSystem;
  bool hasTargetingSystem = false;

  virtual zvCharacterInput& input();
  /// `forward` scaled by the slope damping, for the animator.
  float GetRunSpeed();

  void Init() override;
  void CollectControllables() override;
  void Reset() override;
  bool CanChangeFrom(const Ref<zvAvatarController>& from) override;
  void AnimatorMove() override;
  void ProcessBot(const Ref<zvBot>& bot) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  bool allowLookAtCamera() override { return true; }
  bool headOnly() override;
  void UpdatePropFramework() override;
  void ApplyDeltaRotations(Quat& rotation) override;
  void ApplyDeltaPositions(Vec3& displacement, float deltaTime) override;
  void HandleFriction() override;
  void HandleSlope(float deltaTime) override;
  void ProcessBodyCollision(const zvAvatarCollisionData& collision) override;

  virtual void UpdateAnimator() {}
  virtual void UpdatePhysicsAnimator() {}
  virtual void UpdateForwardMovement();
  virtual void Look();

 protected:
  /// Reads the player's camera into the input: its axes, the aim and the look.
  void ReadCamera(const Ref<zvPlayer>& player);

 private:
  zvCharacterInput _input;
};

/// A grounded controller that spares distant avatars their animation, IK and physics.
class zvLODableAvatarController : public zvGroundedAvatarController {
  ZV_TYPE(zvLODableAvatarController, zvGroundedAvatarController);

 public:
  int LODStatus = 0;  ///< 0 nearest.
  bool allowIK = true;
  bool isFirst = true;

  void UpdateLODStatus(int level) override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void SetUpAnimator() override;
  void UpdateLookAtPositioningTarget() override;
  void ProcessIK() override;
};

}  // namespace game
