/*
 * Forwards a rider's steps to the saddle controller as well as to the base seat, with the saddle
 * optional throughout. The order of the two calls differs from step to step: the base goes first
 * for activation, input, bots and the late update, the saddle first for deactivation, update,
 * physics and the post-IK update.
 */
#include "game/vehicles/seats/saddle_riding_avatar_controller.h"

#include "game/wraps/worn/wraps_saddle_controller.h"

namespace game {

ZV_DESCRIBE(zvSaddleRidingAvatarController, "zvCharacter") { ZV_FIELDS(saddle); }
ZV_DESCRIBE(zvPigSaddleAvatarController, "zvCharacter") {}

void zvSaddleRidingAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  if (saddle) saddle->ActivateControls(avatar);
}

void zvSaddleRidingAvatarController::DeactivateControls(const Ref<zvAvatar>& avatar) {
  // Undoes ActivateControls in reverse, so the saddle lets go while the base seat is still active.
  if (saddle) saddle->DeactivateControls(avatar);
  Base::DeactivateControls(avatar);
}

void zvSaddleRidingAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  Base::ProcessInput(player);
  if (saddle) saddle->OverrideProcessInput(player);
}

void zvSaddleRidingAvatarController::ProcessBot(const Ref<zvBot>& bot) {
  Base::ProcessBot(bot);
  if (saddle) saddle->OverrideProcessBot(bot);
}

void zvSaddleRidingAvatarController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  if (saddle) saddle->OverrideProcessUpdate(avatar);
  Base::ProcessUpdate(avatar);
}

void zvSaddleRidingAvatarController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  if (saddle) saddle->OverrideProcessPhysics(avatar);
  Base::ProcessPhysics(avatar);
}

void zvSaddleRidingAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  Base::ProcessLateUpdate(avatar);
  if (saddle) saddle->OverrideProcessLateUpdate(avatar);
}

void zvSaddleRidingAvatarController::ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) {
  if (saddle) saddle->OverridePostIKUpdate(avatar);
  Base::ProcessPostIKUpdate(avatar);
  // The seat answers false to autoUpdateFullbodyIK, so it solves the rider's IK itself. That comes
  // last, after the saddle and the base have run and the animator has been placed, so that the
  // solve works from this frame's pose.
  UpdateAnimatorPosition();
  ProcessAndSolveIK();
}

}  // namespace game
