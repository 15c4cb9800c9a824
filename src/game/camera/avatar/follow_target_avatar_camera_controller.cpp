#include "game/camera/avatar/follow_target_avatar_camera_controller.h"

#include "engine/physics/queries.h"
#include "game/avatar/avatar.h"
#include "game/camera/avatar/avatar_target.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_grip.h"
#include "game/mechanics/physics/casting.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/avatar_targeting_system.h"
#include "game/ui/menus/player_menu_manager.h"

namespace game {
namespace {

Ref<zvAvatarPropManager> PropsOf(const Ref<zvPlayer>& player) {
  return player && player->hasAvatar() ? player->avatar->propManager() : nullptr;
}

bool IsPhoneOpen(const Ref<zvPlayer>& player) {
  const auto menus = player->hasAvatar() ? player->avatar->menuManager() : nullptr;
  return menus && menus->menuActive();
}

}  // namespace

ZV_DESCRIBE(zvCameraViewSettings, "zvCamera") {
  ZV_FIELDS(strafeViewDistance, strafeViewOffset, viewDistance, viewOffset);
}

ZV_DESCRIBE(zvFollowTargetAvatarCameraController, "zvCamera") {
  ZV_FIELDS(selectedCameraSettings, defaultCameraViewSettings, cameraViewSettingsList, offsetStrafeAngle, startYaw,
            startPitch, avatarTarget, sphereCastRadius, sideCastRadius);
  ZV_OPERATIONS(ToggleViewStyle);
}

void zvFollowTargetAvatarCameraController::Init() {
  if (inited) return;
  Base::Init();
  CheckCameraViewSettings();
  input.pitch = startPitch;
  input.yaw = startYaw;
  if (!avatarTarget) avatarTarget = GetInChildren<zvAvatarTarget>();
}

void zvFollowTargetAvatarCameraController::CheckCameraViewSettings() {
  if (cameraViewSettingsList.IsEmpty()) cameraViewSettingsList.Add(defaultCameraViewSettings);
}

const zvCameraViewSettings& zvFollowTargetAvatarCameraController::currentCameraSettings() {
  CheckCameraViewSettings();
  return cameraViewSettingsList[Clamp(selectedCameraSettings, 0, cameraViewSettingsList.Count() - 1)];
}

void zvFollowTargetAvatarCameraController::ToggleViewStyle() {
  if (++selectedCameraSettings >= cameraViewSettingsList.Count()) selectedCameraSettings = 0;
}

void zvFollowTargetAvatarCameraController::SyncInput(const zvAvatarCameraInput& previous) {
  LogDebug("sync input here ...");
  // Set up first, or the start angles would replace the view that is handed over.
  Init();
  Base::SyncInput(previous);
  Owner()->SetPose(previous.cameraLocation, previous.cameraRotation);
  if (avatarTarget) avatarTarget->Owner()->SetPosition(previous.targetLocation);
}

void zvFollowTargetAvatarCameraController::ProcessInput(Ref<zvPlayer> player) {
  CollectSavedData(player);
  ProcessEasyCamInput(player);
  if (const auto props = PropsOf(player)) input.targetPosition = props->targetingSystem().targetPosition();
  CollectInput(player);
  if (avatarTarget) avatarTarget->ProcessInput(player);
}

void zvFollowTargetAvatarCameraController::CollectInput(const Ref<zvPlayer>& player) {
  const zvPlayerActions& actions = *player->Actions;
  input.movement = Vec3(player->GetPlayerMoveInput(), 0);
  input.moveX = input.movement.x;
  input.moveY = input.movement.y;
  input.strafe = actions.Strafe.IsHeld();
  input.shooting = actions.Shoot.IsHeld();
  input.zoom = actions.Zoom.Value();
  input.focus = actions.Focus.WasPressed() && !input.strafe;
  if (actions.Focus.WasPressed() && input.strafe) input.rightShoulder = !input.rightShoulder;

  CollectLook(player);
  if (settings.useInvert) input.lookY = -input.lookY;
  input.phoneOpen = IsPhoneOpen(player);
  if (input.phoneOpen) input.lookY = 0;
  if (!input.phoneOpen && actions.ChangeCamera.WasPressed()) ToggleViewStyle();
}

void zvFollowTargetAvatarCameraController::ProcessPhysics() {
  Base::ProcessPhysics();
  RecordPose(avatarTarget ? avatarTarget->location() : kZero);
}

void zvFollowTargetAvatarCameraController::ProcessLateUpdate() {
  if (avatarTarget) avatarTarget->ProcessLateUpdate();
  Base::ProcessLateUpdate();
  if (hasCameraZoneOverride()) return;

  ApplyLook();
  ProjectEasyCam();
  ApplyViewStyle();
  RecalculateTargeting();
  const zvCalculatedCameraPosition view = UpdateCameraProjection();
  Owner()->SetPose(view.position, LookRotation(view.look, view.up));
  // The target is a child of the camera, and has just been carried along.
  if (avatarTarget) avatarTarget->Owner()->SetPosition(view.trackPosition - view.offset);
}

void zvFollowTargetAvatarCameraController::ApplyLook() {
  // Degrees a second for each unit of look input, as yaw and pitch.
  constexpr Vec2 kRates{100, 50};
  constexpr Vec2 kZoomedRates{80, 40};
  constexpr Vec2 kZoomedPhoneRates{69.5f, 36.5f};

  const Vec2 rates = input.zoom == 0 ? kRates : input.phoneOpen ? kZoomedPhoneRates : kZoomedRates;
  input.yaw += rates.x * input.lookX * Clock::Delta();
  input.pitch -= rates.y * input.lookY * Clock::Delta();
  ClampPitch();
}

void zvFollowTargetAvatarCameraController::ClampPitch() {
  constexpr float kHighest = -65;
  constexpr float kLowest = 50;
  constexpr float kZoomedLimit = 89;
  input.pitch =
      input.zoom == 0 ? Clamp(input.pitch, kHighest, kLowest) : Clamp(input.pitch, -kZoomedLimit, kZoomedLimit);
}

void zvFollowTargetAvatarCameraController::ApplyViewStyle() {
  constexpr float kZoomPull = 0.7f;
  constexpr float kShoulderSpeed = 3;

  const zvCameraViewSettings& style = currentCameraSettings();
  input.distance = (input.strafe ? style.strafeViewDistance : style.viewDistance) * (1 - kZoomPull * input.zoom);
  input.cameraOffset = MoveTowards(input.cameraOffset, input.strafe ? style.strafeViewOffset : style.viewOffset,
                                   kShoulderSpeed * Clock::Delta());
  input.offsetYaw = std::exchange(offsetStrafeAngle, 0) * (input.rightShoulder ? -1 : 1) * input.cameraOffset;
}

void zvFollowTargetAvatarCameraController::RecalculateTargeting() {
  if (!useSavedtargetPosition || !hasCameraComponent()) return;
  const auto props = PropsOf(cameraComponent()->GetPlayer());
  if (!props) return;
  TurnAlongRay(props->targetingSystem(), UpdateCameraProjection().position, savedTargetPosition);
  ClampPitch();
  useSavedtargetPosition = false;
}

zvCalculatedCameraPosition zvFollowTargetAvatarCameraController::UpdateCameraProjection() {
  constexpr float kLeastShoulder = 0.01f;

  if (!avatarTarget) LogError("followcamera error - no avatarTarget");
  const Quat orbit = FromEuler(input.pitch, input.yaw, 0);
  const Vec3 tracked = avatarTarget ? avatarTarget->location() : kZero;
  // The orbit's z axis points at the camera, so its left is the right of the picture.
  Vec3 shoulder = tracked;
  if (avatarTarget) shoulder += orbit * (input.rightShoulder ? kLeft : kRight) * input.cameraOffset;
  if (Distance(shoulder, tracked) > kLeastShoulder) {
    shoulder = grip()->PerformClipping(tracked, shoulder, kUp, sideCastRadius).position;
  }

  const Vec3 wanted = shoulder + orbit * kForward * grip()->PerformUpwardsClipping(shoulder, input.distance);
  const zvClippingResult clipped = grip()->PerformClipping(shoulder, wanted, kUp, sphereCastRadius);
  const Vec3 position = KeepInSight(shoulder, clipped.position);
  return {.position = position,
          .targetPosition = clipped.target,
          .trackPosition = shoulder,
          .offset = shoulder - tracked,
          .up = clipped.up,
          .look = Normalized(clipped.target - position)};
}

Vec3 zvFollowTargetAvatarCameraController::KeepInSight(const Vec3& shoulder, const Vec3& position) const {
  // Cars, barrels, crates and the like are not among the layers that stop a camera, yet one between the avatar and
  // the camera hides the avatar, and one that the camera stands in fills the picture. The sweep of the clipping also
  // starts beyond the avatar, so in a space narrower than the sweep, such as a booth, it can come out behind a wall.
  // This ray starts at the avatar, so it meets what stands in the way from outside; the camera then stands off its
  // surface as the clipping does.
  const LayerMask bodies =
      zvCasting::DefaultCameraClippingLayers() | zvCasting::MaskOf({"MovableMedium", "MovableLarge"});
  const float length = Distance(shoulder, position);
  if (length < kTinyLength) return position;
  const Vec3 direction = (position - shoulder) / length;
  const auto hit = CastRay(shoulder, direction, length + sphereCastRadius, bodies, QueryTriggers::Ignore);
  if (!hit) return position;
  return shoulder + std::max(hit->distance - sphereCastRadius, 0.0f) * direction + sphereCastRadius * hit->normal;
}

}  // namespace game
