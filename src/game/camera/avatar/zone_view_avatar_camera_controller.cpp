#include "game/camera/avatar/zone_view_avatar_camera_controller.h"

#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvZoneViewAvatarCameraController, "zvCamera") {
  ZV_FIELDS(viewTarget, minDist, maxDist, minPitch, midPitch, maxPitch, pitch, zoomSpeed, Yfactor, ang, startDist,
            startAng, startPitch, lerpSpeed);
}
ZV_DESCRIBE(zvFAPSAvatarCameraController, "zvCamera") {}
ZV_DESCRIBE(zvUIAvatarViewCameraController, "zvCamera") {}

void zvZoneViewAvatarCameraController::Init() {
  if (inited) return;
  Base::Init();
  if (viewTarget) viewPosition = viewTarget->Position();
  PositionCamera(startDist, startAng, startPitch);
}

void zvZoneViewAvatarCameraController::ProcessInput(Ref<zvPlayer> player) {
  if (!player) return;
  Base::ProcessInput(player);
  const zvPlayerActions& actions = *player->Actions;
  // A mouse moves the view only while its button for that is held; a stick or a finger always does.
  const bool looking = !player->IsKeyboard() || actions.GizmoLock.IsHeld();
  const Vec2 look = looking ? actions.GizmoLook.Value() : Vec2(0);
  input.lookX = look.x;
  input.lookY = look.y;
  if (actions.GizmoResetView.WasPressed()) {
    Yfactor = 1;
    ang = 0;
  }
}

void zvZoneViewAvatarCameraController::ProcessLateUpdate() {
  Base::ProcessLateUpdate();
  UpdateCameraProjection();
}

void zvZoneViewAvatarCameraController::UpdateCameraProjection() {
  // The curve: the height angle rises over its first quarter, the distance over its middle half, the angle again
  // over its last quarter.
  constexpr float kNearEnd = 0.25f;
  constexpr float kFarEnd = 0.75f;
  constexpr float kQuarters = 4;
  constexpr float kOrbitRate = 60;  // Degrees a second for each unit of look.

  const float dt = Clock::Delta();
  Yfactor = Clamp01(Yfactor - input.lookY * dt * zoomSpeed);
  const float along = Yfactor < kNearEnd ? 0 : (std::min(Yfactor, kFarEnd) - kNearEnd) * 2;
  viewDistance = Clamp(minDist + along * (maxDist - minDist), minDist, maxDist);
  pitch = midPitch;
  if (Yfactor < kNearEnd) pitch = minPitch + kQuarters * Yfactor * (midPitch - minPitch);
  if (Yfactor > kFarEnd) pitch = midPitch + kQuarters * (Yfactor - kFarEnd) * (maxPitch - midPitch);
  pitch = Clamp(pitch, minPitch, maxPitch);
  ang = Repeat(ang + input.lookX * dt * kOrbitRate, 360);
  PositionCamera(viewDistance, ang, pitch);
}

void zvZoneViewAvatarCameraController::PositionCamera(float dist, float angle, float height) {
  const Quat turn = AngleAxis(angle, kUp) * AngleAxis(height, kRight);
  const Vec3 out = turn * Vec3(0, 0, -1);
  const Vec3 up = turn * kUp;
  if (viewTarget) viewPosition = MoveTowards(viewPosition, viewTarget->Position(), lerpSpeed * Clock::Delta());
  const Vec3 position = viewPosition + dist * out;
  Owner()->SetPose(position, LookRotation(Normalized(viewPosition - position), up));
}

}  // namespace game
