/*
 * Binds the controller to the main rig of its rig manager and poses that rig pass by pass.
 * `SetUpAnimator`, run from `SetRigManager`, fetches the animator and IK controllers; the later
 * steps test for them and skip their work when they are empty. In each pass the rig is pinned to a
 * marker, then a look focus and the solvers' goals are chosen, and then the solvers run. The two
 * virtual switches `autoUpdateFullbodyIK` and `updateLookAtAfterIK` decide where in that chain the
 * look solver comes. `Unsubscribe` takes the handlers off again.
 */
#include "game/avatar/controllers/animated_avatar_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/biped_ik.h"
#include "game/avatar/controllers/avatar_collision_detection.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/pose/body_position.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/body/ragdoll.h"
#include "game/props/avatar_prop_framework.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_animator_controller.h"
#include "game/wraps/rigs/rig_ragdoll_mapper.h"

namespace game {

ZV_DESCRIBE(zvScanLookSettings, "zvIPACS") { ZV_FIELDS(height, scanDistance, scanRadius, groundOffset); }

ZV_DESCRIBE(zvAnimatedAvatarController, "zvIPACS") {
  ZV_FIELDS(defaultLookAtSettings, headTransform, defaultAnimatorController, useCycleOffset, requireIK,
            updateKinematics, animatorPosition, targetPose, animationHeight, scanLook);
}

// A missing look focus is only logged, because each later use tests for it.
void zvAnimatedAvatarController::Init() {
  if (inited) return;
  Base::Init();
  mapper = GetOrAdd<zvRigRagdollMapper>();
  if (!lookAtFocus()) LogDebug("issue no focus for look at ");
}

// `SetUpAnimator` reads `rigManager`, so the base call that receives the new manager goes first.
void zvAnimatedAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  Base::SetRigManager(manager, useTransition);
  SetUpAnimator();
  if (const auto detection = avatarCollision()) detection->OnCollisionEvent.AddOnce(this, &Self::OnCollisionEvent);
}

void zvAnimatedAvatarController::Unsubscribe() {
  if (iKController) iKController->DeactivateIK();
  // The animator belongs to the rig and not to this controller, so a speed set here must not stay
  // behind on it.
  if (const Ref<Animator> animator = RigAnimator()) animator->speed = 1;
  if (animatorController) animatorController->OnAnimatorMoveObject.Remove(this, &Self::AnimatorMove);
  if (const auto detection = avatarCollision()) detection->OnCollisionEvent.Remove(this, &Self::OnCollisionEvent);
}

void zvAnimatedAvatarController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  UpdateAnimatorPosition();
  Base::ProcessUpdate(avatar);
}

// The marker is followed after the base pass here, but before it in `ProcessUpdate`, so the rig
// also picks up a marker that the base late pass has moved.
void zvAnimatedAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  Base::ProcessLateUpdate(avatar);
  UpdateAnimatorPosition();
}

// Covers only the case where the engine runs the body solver. When `autoUpdateFullbodyIK` is
// false, `SolveIK` places the look step itself.
void zvAnimatedAvatarController::ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) {
  Base::ProcessPostIKUpdate(avatar);
  if (autoUpdateFullbodyIK() && updateLookAtAfterIK()) SolveLookAtIK();
}

void zvAnimatedAvatarController::AnimatorMove() {
  if (animationControlsMovement()) ApplyMovement(Clock::Delta());
}

// A mapper without a ragdoll is passed over silently; only a missing mapper is an error.
void zvAnimatedAvatarController::SyncRagdollLimbs() {
  if (!mapper) {
    LogError("failed to map ragdoll limbs");
  } else if (mapper->ragdoll) {
    mapper->ragdoll->ResolveLimbs();
  }
}

// A physiology focus wins over the camera, and the camera over nothing. `poiFocus` is written
// before `SetLookAtFocus`, which makes the focus process the POI style at once.
void zvAnimatedAvatarController::UpdateLookAtPositioningTarget() {
  if (physiology && physiology->HasFocus() && lookAtFocus()) {
    lookAtFocus()->poiFocus = physiology->GetFocus();
    SetLookAtFocus(zvLookFocusStyle::POI, lookAtFocusPOISettings(), headOnly());
  } else if (allowLookAtCamera()) {
    SetLookAtFocus(zvLookFocusStyle::CAMERA, lookAtFocusSettings(), headOnly());
  } else {
    SetLookAtFocus(zvLookFocusStyle::NONE, lookAtFocusSettings(), false);
  }
}

void zvAnimatedAvatarController::SetLookAtFocus(zvLookFocusStyle style, const zvLookAtFocusSettings& settings,
                                                bool onlyHead) {
  if (iKController) {
    // Looking with the head alone drops just the body's share: weights of 0.5, 0.8 and 1 go in as
    // 0, 0.8 and 1.
    iKController->UpdateLookAtWeights(onlyHead ? 0 : settings.bodyWeight, settings.headWeight, settings.eyeWeight);
  }
  if (const auto focus = lookAtFocus()) focus->ProcessLookAt(style, settings);
}

Ref<Animator> zvAnimatedAvatarController::RigAnimator() const {
  return animatorController ? animatorController->animator() : nullptr;
}

void zvAnimatedAvatarController::SetUpAnimator() {
  if (!rigManager) {
    LogDebug("no rig manager ");
    // Leaving here keeps the controllers of an earlier setup as they were.
    return;
  }
  animatorController = rigManager->GetAnimatorControllerForRig(mainRig);
  if (requireIK) {
    iKController = rigManager->GetIKControllerForRig(mainRig);
    if (iKController) iKController->SetWeight(1);
  }
  if (animatorController) {
    animatorController->OnAnimatorMoveObject.AddOnce(this, &Self::AnimatorMove);
    if (const Ref<Animator> animator = RigAnimator()) animator->SetMachine(defaultAnimatorController);
  } else {
    LogError("no animator Controller delivered to zvAnimatedAvatarController");
  }
  // The rig is moved to its marker before the ragdoll is synced to it; the other way round, the
  // ragdoll would take the rig's old place.
  UpdateAnimatorPosition();
  StartMappingRagdoll();
}

// Needs a rig manager, which `SetUpAnimator` has tested before it calls this.
void zvAnimatedAvatarController::StartMappingRagdoll() {
  if (!mapper) return;
  mapper->StartMapping(rigManager);
  mapper->SyncToRig(rigManager->GetRigByName(mainRig));
}

void zvAnimatedAvatarController::UpdateAnimatorPosition() {
  if (!animatorController || !animatorPosition) return;
  animatorController->Owner()->SetPose(animatorPosition->Position(), animatorPosition->Rotation());
}

void zvAnimatedAvatarController::UpdatePropFramework() {
  if (!propFramework) return;
  // Cleared before the update, so the status is worked out without aiming.
  propFramework->input.useAim = false;
  propFramework->UpdateStatus();
}

// The targets and the look focus are settled first, since `LookAt` below reads the position of the
// focus just chosen. The look solver runs here only if the engine solves the body and looking need
// not wait for it.
void zvAnimatedAvatarController::ProcessIK() {
  UpdatePropFramework();
  UpdateIKTargets();
  UpdateLookAtPositioningTarget();
  if (!iKController) return;
  if (iKController->hasIK()) iKController->ik()->SetEnabled(autoUpdateFullbodyIK());
  if (const auto focus = lookAtFocus()) iKController->LookAt(focus->position(), /*hasFocus=*/true);
  if (autoUpdateFullbodyIK() && !updateLookAtAfterIK()) SolveLookAtIK();
}

// One of the two look calls runs, on either side of the body solver, depending on
// `updateLookAtAfterIK`.
void zvAnimatedAvatarController::SolveIK() {
  if (!updateLookAtAfterIK()) SolveLookAtIK();
  SolveFullbodyIK();
  if (updateLookAtAfterIK()) SolveLookAtIK();
}

void zvAnimatedAvatarController::ProcessAndSolveIK() {
  ProcessIK();
  SolveIK();
}

void zvAnimatedAvatarController::SolveFullbodyIK() {
  if (IsEnabled() && iKController) iKController->UpdateFullBodyIK();
}

// With the style NONE the solver is left alone, although `ProcessIK` has still handed it a
// position.
void zvAnimatedAvatarController::SolveLookAtIK() {
  const auto focus = lookAtFocus();
  if (iKController && focus && focus->focusStyle != zvLookFocusStyle::NONE) iKController->UpdateLookAtIk();
}

}  // namespace game
