#pragma once

#include "game/avatar/locomotion/grounded_character_avatar_controller.h"
#include "game/prelude.h"

namespace game {

/// What is asked of a walking avatar, beyond a character's input.
struct zvWalkInput : zvCharacterInput {
  void Reset() override;

  bool strafe = false;
  bool sprint = false;
  bool slow = false;
  float targetAnimatorSpeed = 1;
  float strafeSpeed = 1;
  Vec3 moveDirection{kForward};
  float headTurn = 0;  ///< Degrees, eased toward the movement.
};

/// The arc of one jump.
struct zvJumpSettings {
  ZV_STRUCT(zvJumpSettings);
  float repeatDelayTime = 0.25f;  ///< Seconds between jumps.
  float jumpLongevity = 0.3f;     ///< Seconds of the arc.
  float jumpHeight = 3;
  bool jumping = false;
  std::optional<zvStopWatch> jumpTime;
  Vec3 jumpVector{0};
  Vec3 startPosition{0};

  void Reset();
  bool ReadyToJump() const;
  void CreateJump(const Vec3& vector, const Vec3& start);
  /// 0 at the start of the arc, 1 at its end.
  float JumpPassed() const;
  /// Ends the jump once its arc has passed.
  Vec3 GetJumpTargetPos();
  /// Whether the ground has risen above the start once a tenth of the arc has passed.
  bool CancelJump(const Vec3& groundPosition) const;
  void EndJump() { jumping = false; }
};

/// Which state machine a walking avatar runs.
ZV_ENUM(zvWalkingAnimatorState, WALKING, STRAFE, RAGDOLL, STANDING, FIGHTING, RUNNING);

/// A character that walks, runs and sprints under its own control. Every jump launches it into the ragdoll, and so
/// does a sprint that lasts too long.
///
/// On the ground the animator's root motion moves it; in the air, what derived classes queue in
/// `nonAnimatedDeltaPositions`.
class zvWalkingAvatarController : public zvGroundedCharacterAvatarController {
  ZV_TYPE(zvWalkingAvatarController, zvGroundedCharacterAvatarController);

 public:
  List<Vec3> nonAnimatedDeltaPositions;
  zvJumpSettings jumpSettings;
  float maxAirSpeed = 3;  ///< Air steering on leaving the ground,
  float minAirSpeed = 1;  ///< falling to this.
  float jumpPower = 10;   ///< Scale of the launch into the ragdoll.
  float physicalMovementScale = 1;
  Ref<AnimationMachine> strafeController;
  Ref<AnimationMachine> walkingController;
  Ref<AnimationMachine> ragdollAnimatorController;
  Ref<AnimationMachine> standUpController;
  bool isSprinting = false;
  zvWalkingAnimatorState animatorState = zvWalkingAnimatorState::WALKING;
  Vec3 lastAnimatorForward{0};
  float turnSpeed = 5;
  float animatorRunSpeed = 0;
  float animatorVelocityY = 0;
  bool forcejumpStraightToRagdoll = true;
  float creatureRagdollVelocity = 10;  ///< Metres a second.
  float vehicleRagdollVelocity = 7;

  zvCharacterInput& input() override { return _walkInput; }
  zvWalkInput& walkInput() { return _walkInput; }
  zvStopWatch& sprintTime() { return *_sprintTime; }

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::WALKING; }
  float movementFactor() override;
  bool animationControlsMovement() override { return onGround; }
  bool headOnly() override;
  bool useMovementFocus() override;
  virtual float sprintFartDelay() { return 5; }
  virtual bool headLookAtMovement() { return true; }

  void Init() override;
  void Reset() override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void ProcessEntity(const Ref<zvAvatarEntity>& entity) override;
  void ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) override;
  void UpdatePropFramework() override;
  void UpdateLookAtPositioningTarget() override;
  void UpdateIKTargets() override;
  void ProcessIK() override;
  void Look() override;

  void ApplyForces(float deltaTime) override;
  void ApplyDeltaPositions(Vec3& displacement, float deltaTime) override;
  void ApplyGroundedDeltaPosition(Vec3& displacement, float deltaTime) override;
  void HandleJumping(float deltaTime) override;
  void HandleAirMovement(float deltaTime) override;
  void HandleSlope(float deltaTime) override;
  void SetGrounded() override;
  void CheckLanding() override;
  void ProcessCreatureCollision(const zvAvatarCollisionData& collision) override;
  void ProcessVehicleCollision(const zvAvatarCollisionData& collision) override;
  void ProcessBodyCollision(const zvAvatarCollisionData& collision) override;
  void ProcessSurfaceCollision(const zvAvatarCollisionData& collision) override;

  /// Launches the jump in progress as a limp body.
  void JumpStraightToRagdoll(float deltaTime);

 protected:
  /// The displacements queued for this step: root motion on the ground, the own queue in the air.
  Vec3 QueuedDisplacement() const;

 private:
  zvWalkInput _walkInput;
  zvLazyStopWatch _sprintTime;
};

}  // namespace game
