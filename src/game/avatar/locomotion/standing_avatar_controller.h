#pragma once

#include "game/avatar/locomotion/grounded_character_avatar_controller.h"
#include "game/prelude.h"

namespace game {

/// What is asked of a standing avatar.
struct zvStandingInput {
  virtual ~zvStandingInput() = default;
  virtual void Reset() { change = false; }

  bool change = false;
};

/// Whether a standing avatar is still getting up.
ZV_ENUM(zvStandingAnimatorState, REVIVE, STANDING);

/// Keeps an avatar standing where it is: it gets up from the ground first, idles in changing styles, hands a
/// navigating bot on, and falls limp when pushed.
class zvStandingAvatarController : public zvLODableAvatarController {
  ZV_TYPE(zvStandingAvatarController, zvLODableAvatarController);

 public:
  Ref<SceneObject> standingAnimatorPosition;
  Ref<AnimationMachine> standUpController;
  float velocityToRagdoll = 2;  ///< Metres a second of push that knock it over.
  float standCheckRadius = 0.35f;
  float standCheckHeight = 1.6f;
  bool allowProps = false;
  zvStandingAnimatorState animatorState = zvStandingAnimatorState::STANDING;
  bool allowReviveAnimation = true;
  bool allowLocomotion = true;
  bool allowAttack = true;
  int standStyleCounts = 1;
  float styleChangeInterval = 5;  ///< Seconds until the next idle style.

  zvStandingInput& input() { return _input; }
  zvStopWatch& styleChangeTime() { return *_styleChangeTime; }

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::WALKING; }
  bool forcePropChild() override { return true; }
  void Init() override;
  /// Plays the get-up from the belly or the back, when the ragdoll lies that way.
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  /// Only with room to stand up.
  bool CanChangeFrom(const Ref<zvAvatarController>& from) override;
  void ProcessBot(const Ref<zvBot>& bot) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void UpdatePropFramework() override;
  void ApplyMovement(float deltaTime) override;
  void SetUpAnimator() override;
  void UpdateIKTargets() override;
  void ProcessIK() override;
  void ProcessCreatureCollision(const zvAvatarCollisionData& collision) override;
  void ProcessVehicleCollision(const zvAvatarCollisionData& collision) override;
  void ProcessBodyCollision(const zvAvatarCollisionData& collision) override;

  void GatherAnimatorProfile();
  /// Changes the idle style now and then.
  void ProcessStanding();

 protected:
  /// Levels of detail at which it is animated and pushed about.
  bool IsNear() const { return LODStatus <= 1; }

 private:
  zvStandingInput _input;
  zvLazyStopWatch _styleChangeTime;
};

/// Stands an avatar that nobody drives in the world.
class zvWaitingAvatarController : public zvStandingAvatarController {
  ZV_TYPE(zvWaitingAvatarController, zvStandingAvatarController);

 public:
  bool isValidPrey() override { return false; }
  void ProcessEntity(const Ref<zvAvatarEntity>& entity) override { OnProcessEntity(entity); }
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void SetUpAnimator() override;
};

}  // namespace game
