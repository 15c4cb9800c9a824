/*
 * Turns a finger's drag into an orbit about a tracked target and poses the camera from it.
 * ProcessInput gathers look, zoom and focus into the shared `input`; ProcessLateUpdate then
 * integrates the look over the frame time into pitch and yaw and places the object. Activation
 * puts both angles back to their start values, so an earlier orbit does not carry over.
 */
#include "game/camera/avatar/ui_avatar_camera_controller.h"

#include "engine/render/camera.h"
#include "game/avatar/avatar.h"
#include "game/camera/avatar/avatar_target.h"
#include "game/players/player.h"
#include "game/players/touch/screen_input.h"
#include "game/props/avatar_prop_manager.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_interactive_camera.h"

namespace game {

ZV_DESCRIBE(zvUIAvatarCameraController, "zvCamera") {
  ZV_FIELDS(avatarTarget, startYaw, startPitch, viewDist, maxPitch, minPitch, useYawLimits, maxYaw, minYaw,
            horizontalOffset);
}
ZV_DESCRIBE(zvWardrobeAvatarCameraController, "zvCamera") {}

void zvUIAvatarCameraController::Activate(Ref<zvAvatarController> avatarController) {
  Base::Activate(avatarController);
  input.pitch = startPitch;
  input.yaw = startYaw;
}

void zvUIAvatarCameraController::ProcessInput(Ref<zvPlayer> player) {
  if (!player) return;
  Base::ProcessInput(player);
  if (const Ref<zvAvatar> avatar = player->avatar; avatar && avatar->propManager()) {
    input.targetPosition = avatar->propManager()->targetingSystem().targetPosition();
  }
  CollectInput(player);
  if (avatarTarget) avatarTarget->ProcessInput(player);
}

void zvUIAvatarCameraController::CollectInput(const Ref<zvPlayer>& player) {
  constexpr float kDragScale = 0.2f;  // From pixels of drag to look.

  // Stays zero, which leaves the angles alone, when the player has no screen interaction or there
  // is no interactive camera.
  Vec2 drag(0);
  const Ref<zvUICamera> uiCamera = player->UseScreenInteraction() ? zvUICameraManager::PlayerUICamera(player) : nullptr;
  if (const Ref<zvUIInteractiveCamera> interactive = uiCamera ? uiCamera->interactiveCamera() : nullptr) {
    const Ref<Camera> touchCamera = interactive->touchCamera ? interactive->touchCamera : interactive->Get<Camera>();
    drag = kDragScale * zvScreenInput::GetDragForCamera(touchCamera);
  }
  LogDebug("drag {}   {}", drag.x, drag.y);
  input.lookX = settings.sensitivity * drag.x;
  input.lookY = settings.sensitivity * drag.y * (settings.useInvert ? -1.0f : 1.0f);
  input.zoom = player->Actions->Zoom.Value();
  input.cameraOffset = horizontalOffset;
  input.focus = player->Actions->Focus.WasPressed() && !input.strafe;
  input.phoneOpen = false;
}

void zvUIAvatarCameraController::ProcessLateUpdate() {
  constexpr float kPitchRate = 50;  // Degrees a second for each unit of look.
  constexpr float kYawRate = 100;

  // Without a target the base's late update is skipped as well, and nothing here moves the object.
  if (!avatarTarget) return;
  avatarTarget->ProcessLateUpdate();
  Base::ProcessLateUpdate();
  const float dt = Clock::Delta();
  // Pitch is limited on every update, so a start pitch outside the range is pulled in by the first
  // one; yaw runs on freely unless `useYawLimits` is set. At a sensitivity of 1, a drag of 10
  // pixels is a look of 2, which in 0.02 s turns the yaw by 4 degrees and the pitch by 2.
  input.pitch = Clamp(input.pitch - kPitchRate * input.lookY * dt, minPitch, maxPitch);
  input.distance = viewDist;
  input.yaw += kYawRate * input.lookX * dt;
  if (useYawLimits) input.yaw = Clamp(input.yaw, minYaw, maxYaw);

  const Quat orbit = FromEuler(input.pitch, input.yaw, 0);
  // `orbit` points from the avatar out to the camera, which looks back along it, so the orbit's
  // right is the camera's left.
  const Vec3 side = orbit * kRight;
  // A positive offset moves the look point to the camera's left, so the avatar stands right of the middle.
  const Vec3 shoulder = avatarTarget->location() + side * input.cameraOffset;
  const Vec3 position = shoulder + orbit * kForward * input.distance;
  input.targetPosition = shoulder;
  Owner()->SetPosition(position);
  Owner()->LookAt(position + 100.0f * Normalized(shoulder - position), kUp);
}

}  // namespace game
