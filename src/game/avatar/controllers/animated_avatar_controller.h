#pragma once

#include "engine/animation/animation_machine.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/entities/look_at_focus.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvBodyPosition;
class zvRigRagdollMapper;

/// Where a walking avatar looks for things ahead of it, in metres.
struct zvScanLookSettings {
  ZV_STRUCT(zvScanLookSettings);
  float height = 1;
  float scanDistance = 1;
  float scanRadius = 0.5f;
  float groundOffset = 1;
};

/// The base of the controllers that pose the body by animation and IK, with the ragdoll following.
class zvAnimatedAvatarController : public zvAvatarController {
  ZV_TYPE(zvAnimatedAvatarController, zvAvatarController);

 public:
  zvLookAtFocusSettings defaultLookAtSettings;
  Ref<SceneObject> headTransform;  ///< When set, cameras follow it.
  Ref<AnimationMachine> defaultAnimatorController;
  bool useCycleOffset = false;
  bool requireIK = true;
  bool updateKinematics = false;
  Ref<SceneObject> animatorPosition;  ///< The animated rig is kept here.
  Ref<zvBodyPosition> targetPose;
  float animationHeight = 1;  ///< Metres from the controller up to the core.
  zvScanLookSettings scanLook;

  Ref<zvRigRagdollMapper> mapper;
  Vec3 animatorModeTargetRagdollVelocity{0};
  zvLazyStopWatch focusTime;
  zvLazyStopWatch movementTime;

  Ref<SceneObject> targetTransform() override { return headTransform ? headTransform : Base::targetTransform(); }
  Vec3 GetCorePosition() override { return Owner()->Position() + Owner()->Up() * animationHeight; }
  void Init() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void Unsubscribe() override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) override;
  void AnimatorMove() override;
  void SyncRagdollLimbs() override;

  // Looking.

  virtual bool allowLookAtCamera() { return false; }
  virtual bool headOnly() { return false; }
  virtual bool useMovementFocus() { return false; }
  virtual const zvLookAtFocusSettings& lookAtFocusSettings() { return defaultLookAtSettings; }
  virtual const zvLookAtFocusSettings& lookAtFocusPOISettings() { return defaultLookAtSettings; }
  virtual const zvLookAtFocusSettings& lookAtFocusMovementSettings() { return defaultLookAtSettings; }
  virtual const zvLookAtFocusSettings& lookAtFocusAIMSettings() { return defaultLookAtSettings; }
  /// Chooses what to look at.
  virtual void UpdateLookAtPositioningTarget();
  virtual void SetLookAtFocus(zvLookFocusStyle style, const zvLookAtFocusSettings& settings, bool onlyHead);

  // Animation.

  /// The main rig's; empty before the first activation.
  Ref<Animator> RigAnimator() const;
  virtual void SetUpAnimator();
  virtual void StartMappingRagdoll();
  virtual void UpdateAnimatorPosition();
  /// For the kinds whose animation moves the body.
  virtual void ApplyMovement(float /*deltaTime*/) {}
  virtual void UpdatePropFramework();

  // IK, in steps that derived classes call from their late pass.

  virtual bool updateLookAtAfterIK() { return false; }
  /// Whether the engine runs the full-body solver; otherwise only `SolveFullbodyIK` does.
  virtual bool autoUpdateFullbodyIK() { return true; }
  virtual void UpdateIKTargets() {}
  virtual void UpdateIK() {}
  /// Sets the solvers' goals.
  virtual void ProcessIK();
  virtual void SolveIK();
  virtual void ProcessAndSolveIK();
  virtual void SolveFullbodyIK();
  virtual void SolveLookAtIK();
};

}  // namespace game
