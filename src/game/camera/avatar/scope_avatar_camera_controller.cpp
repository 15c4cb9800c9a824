/*
 * Turns look input into an aiming direction without turning the scope's own object, and steps the
 * grip through a list of magnifications. ProcessInput fills `input`, ProcessPhysics holds the
 * avatar's target on the aim point, and ProcessLateUpdate integrates the angles into `targetLook`.
 * The examine variant runs those same steps and then poses its object on an anchor.
 */
#include "game/camera/avatar/scope_avatar_camera_controller.h"

#include "game/camera/avatar/avatar_target.h"
#include "game/camera/avatar/inside_view.h"
#include "game/camera/camera_grip.h"
#include "game/players/player.h"
#include "game/props/avatar_targeting_system.h"

namespace game {

ZV_DESCRIBE(zvScopeAvatarCameraController, "zvCamera") {
  ZV_FIELDS(useMagnifications, magnifications, currentMagnification, avatarTarget, focusTransform, pitchInputFactor,
            yawInputFactor);
}

ZV_DESCRIBE(zvExamineAvatarCameraController, "zvCamera") { ZV_FIELDS(zoomTarget, maxPitch, maxYaw); }

void zvScopeAvatarCameraController::Init() {
  if (inited) return;
  if (!focusTransform) focusTransform = Owner();
  Base::Init();
}

void zvScopeAvatarCameraController::Deactivate() {
  inUse = false;
  Base::Deactivate();
}

void zvScopeAvatarCameraController::ProcessInput(Ref<zvPlayer> player) {
  if (!player) return;
  // Set again on each input step, and cleared by Deactivate.
  inUse = true;
  Base::ProcessInput(player);
  if (!_lastCollectDataTime || _lastCollectDataTime->Seconds() > 1) {
    zvStopWatch::StartWatch(_lastCollectDataTime);
    ReadSettings();
  }
  CollectInput(player);
  if (player->Actions->ScopeMagnificationToggle.WasPressed()) ToggleMagnificationValue();
  if (avatarTarget) avatarTarget->ProcessInput(player);
}

void zvScopeAvatarCameraController::CollectInput(const Ref<zvPlayer>& player) {
  const zvPlayerActions& actions = *player->Actions;
  const Vec2 move = player->GetPlayerMoveInput();
  input.moveX = move.x;
  input.moveY = move.y;
  CollectLook(player);
  if (settings.useInvert) input.lookY = -input.lookY;
  input.strafe = actions.Strafe.IsHeld();
  input.shooting = actions.Shoot.IsHeld();
  input.zoom = actions.Zoom.Value();
  input.focus = actions.Focus.WasPressed() && !input.strafe;
  if (actions.Focus.WasPressed() && input.strafe) input.rightShoulder = !input.rightShoulder;
  input.phoneOpen = false;
}

void zvScopeAvatarCameraController::ToggleMagnificationValue() {
  if (!useMagnifications) return;
  // With three magnifications the index runs 0, 1, 2, 0. An empty list leaves it at 0.
  if (++currentMagnification >= magnifications.Count()) currentMagnification = 0;
}

void zvScopeAvatarCameraController::ResolveMagnification() {
  if (!useMagnifications || magnifications.IsEmpty() || !grip()) return;
  // The index is a plain field that may not fit the list, so it is checked before use.
  if (!magnifications.HasIndex(currentMagnification)) currentMagnification = 0;
  grip()->magnification = magnifications[currentMagnification];
}

void zvScopeAvatarCameraController::ProcessPhysics() {
  Base::ProcessPhysics();
  // Moved first, so that the location recorded below is read after the move.
  if (avatarTarget) avatarTarget->Owner()->SetPosition(targetPosition);
  RecordPose(avatarTarget ? avatarTarget->location() : targetPosition);
}

void zvScopeAvatarCameraController::ProcessLateUpdate() {
  constexpr float kPitchLimit = 89;

  if (avatarTarget) avatarTarget->ProcessLateUpdate();
  ResolveMagnification();
  Base::ProcessLateUpdate();
  const float dt = Clock::Delta();
  // At the default factor of 10, a look of 1 for 0.02 s turns the angle 0.2 degrees.
  input.pitch = Clamp(input.pitch - pitchInputFactor * input.lookY * dt, -kPitchLimit, kPitchLimit);
  input.yaw += yawInputFactor * input.lookX * dt;
  // The angles say where the camera stands from what it looks at, so the view runs the other way.
  targetLook = -(FromEuler(input.pitch, input.yaw, 0) * kForward);
}

void zvScopeAvatarCameraController::UpdateFromTargetSystem(zvAvatarTargetingSystem& targeting) {
  Base::UpdateFromTargetSystem(targeting);
  // A starting value: the next ProcessLateUpdate derives the direction from pitch and yaw again,
  // while the aim point stays as taken here.
  targetLook = Owner()->Forward();
  targetPosition = targeting.targetPosition();
}

void zvExamineAvatarCameraController::ProcessInput(Ref<zvPlayer> player) {
  Base::ProcessInput(player);
  // The base returns early without a player, but control still comes back here, so the player is
  // checked again.
  if (!player || !zoomTarget) return;
  // Uses the look that the base call has just collected, already inverted if the settings ask for
  // it.
  UpdateInsideViewGoals(*this, player->IsController(), input.lookX, input.lookY, settings.sensitivity);
}

void zvExamineAvatarCameraController::ProcessLateUpdate() {
  Base::ProcessLateUpdate();
  // Last, so that the anchor decides the final pose.
  if (zoomTarget) PoseInsideView(*this, *Owner());
}

}  // namespace game
