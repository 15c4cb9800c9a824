/*
 * Drives a display avatar through its rig's animator: it pins the animator to a target set from
 * outside and flips the flag that shows the character as taken.
 */
#include "game/avatar/selection/selection_avatar_controller.h"

#include "engine/animation/animator.h"

namespace game {

ZV_DESCRIBE(zvSelectionAvatarController, "zvIPACS") { ZV_FIELDS(targetAnimatorPosition); }

void zvSelectionAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  // Set ahead of the base pass, so that this pass already works with the new target; an empty
  // target leaves the last position standing.
  if (targetAnimatorPosition) animatorPosition = targetAnimatorPosition;
  Base::ProcessLateUpdate(avatar);
}

void zvSelectionAvatarController::SetUpAnimator() {
  zvAnimatedAvatarController::SetUpAnimator();
  // So that neighbouring displays do not move in step.
  if (const Ref<Animator> animator = RigAnimator(); animator && useCycleOffset) {
    animator->SetFloat("cycleoffset", RandomValue());
  }
}

void zvSelectionAvatarController::DisplaySelected() {
  if (const Ref<Animator> animator = RigAnimator()) animator->SetBool("Selected", true);
}

void zvSelectionAvatarController::DisplayAvailable() {
  if (const Ref<Animator> animator = RigAnimator()) animator->SetBool("Selected", false);
}

}  // namespace game
