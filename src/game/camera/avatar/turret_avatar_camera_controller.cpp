/*
 * Steers an aim point around a mounted device while the camera object itself stays as the device
 * holds it. ProcessInput collects look and zoom, ProcessPhysics swings the aim point about the
 * focus, and the avatar's target is carried along with it.
 */
#include "game/camera/avatar/turret_avatar_camera_controller.h"

#include "game/camera/avatar/avatar_target.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_grip.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvTurretAvatarCameraController, "zvCamera") {
  ZV_FIELDS(avatarTarget, minMagnification, maxMagnification, focusTransform);
}
ZV_DESCRIBE(zvCannonAvatarCameraController, "zvCamera") {}
ZV_DESCRIBE(zvZoomTargetAvatarCameraController, "zvCamera") {}

void zvTurretAvatarCameraController::Init() {
  if (inited) return;
  // Needed before the next line, which measures the first aim from it.
  if (!focusTransform) focusTransform = Owner();
  targetPosition = focusTransform->Position() + kAimDistance * focusTransform->Forward();
  Base::Init();
  if (!avatarTarget) avatarTarget = GetInChildren<zvAvatarTarget>();
}

void zvTurretAvatarCameraController::SetPlayer(Ref<zvPlayer> player) {
  Owner()->SetLocalRotation(kIdentity);
  ReadSettings();
  Base::SetPlayer(player);
}

void zvTurretAvatarCameraController::ProcessInput(Ref<zvPlayer> player) {
  constexpr float kZoomStep = 0.1f;  // Of magnification, in each physics step at full zoom.

  if (!player) return;
  // Only the first input step gets in here; it replaces the aim from Init with what the camera
  // faces now.
  if (!std::exchange(inUse, true)) {
    const Ref<SceneObject> view = hasCameraComponent() ? cameraComponent()->GetCameraTransform() : Owner();
    targetPosition = view->Position() + kAimDistance * view->Forward();
  }
  Base::ProcessInput(player);
  CollectLook(player);  // Never inverted here.
  input.zoom = player->Actions->ScopeZoom.Value();
  if (grip()) {
    // Each call adds up to 0.1, so full zoom takes 390 steps from 1 to 40.
    grip()->magnification = Clamp(grip()->magnification + kZoomStep * input.zoom, minMagnification, maxMagnification);
  }
  if (avatarTarget) avatarTarget->ProcessInput(player);
}

void zvTurretAvatarCameraController::ProcessPhysics() {
  constexpr float kPitchRate = 50;  // Degrees a second for each unit of vertical look.
  constexpr float kLeastDistance = 0.00001f;
  constexpr float kCameraBehind = 5;  // Metres: where a following camera starts from.

  Base::ProcessPhysics();
  if (!focusTransform) focusTransform = Owner();
  const Vec3 focus = focusTransform->Position();
  const Vec3 toAim = targetPosition - focus;
  // A vector this short cannot be normalised; the direction stays zero and the aim rests on the
  // focus.
  Vec3 direction = Length(toAim) < kLeastDistance ? kZero : Normalized(toAim);
  // The horizontal look is degrees in a step, whatever the step's length; the vertical one is a rate.
  direction = AngleAxis(input.lookX, kUp) * direction;
  // With steps of 0.02 s, a vertical look of 1 turns the aim 1 degree, as much as a horizontal
  // look of 1 does.
  direction = AngleAxis(kPitchRate * input.lookY * Clock::Delta(), camRight()) * direction;
  // Put back at the full distance each step, so the aim follows a focus that moves.
  targetPosition = focus + kAimDistance * direction;
  if (avatarTarget) avatarTarget->Owner()->SetPosition(targetPosition);

  input.targetLocation = avatarTarget ? avatarTarget->location() : targetPosition;
  // The recorded location is not the object's own but a point behind it, for the camera that takes
  // over.
  input.cameraLocation = Owner()->Position() - kCameraBehind * Owner()->Forward();
  input.cameraRotation = Owner()->Rotation();
}

void zvTurretAvatarCameraController::ProcessLateUpdate() {
  if (avatarTarget) avatarTarget->ProcessLateUpdate();
  Base::ProcessLateUpdate();
}

}  // namespace game
