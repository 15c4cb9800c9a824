/*
 * Holds the view state that avatar cameras share and the steps that change it. The input step
 * fills `input`: the settings scale the look, and the avatar's facing gives the angles that the
 * easy camera aims for. In the late frame a derived controller can apply the look and then call
 * `ProjectEasyCam`, which swings yaw and pitch towards those angles. On a switch, `SyncInput`
 * takes over the previous view before `Activate` may turn it to a target. A camera zone, while
 * set, gets to pose the camera in both the physics and the late calls.
 */
#include "game/camera/avatar/avatar_camera_controller.h"

#include "engine/physics/queries.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_display.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_zone.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/avatar_targeting_system.h"
#include "game/save/save_system.h"

namespace game {
namespace {

/// Move and look input below this counts as none.
constexpr float kInputThreshold = 0.1f;

}  // namespace

ZV_DESCRIBE(zvAvatarCameraController, "zvCamera") { ZV_FIELDS(viewDistance, rayCastProfile); }

Ref<zvCameraComponent> zvAvatarCameraController::cameraComponent() {
  if (!_cameraComponent) _cameraComponent = Get<zvCameraComponent>();
  return _cameraComponent;
}

Ref<zvCameraGrip> zvAvatarCameraController::grip() {
  if (!_grip) _grip = Get<zvCameraGrip>();
  return _grip;
}

Ref<SceneObject> zvAvatarCameraController::View() {
  return hasCameraComponent() ? cameraComponent()->GetCameraTransform() : Owner();
}

Vec3 zvAvatarCameraController::aimPosition() {
  constexpr float kRayLength = 100;
  const Ray ray(camPosition(), camForward());
  const auto hit = CastRay(ray.origin, ray.direction, kRayLength, rayCastProfile.targetLayers, QueryTriggers::Ignore);
  // A hit nearer than `minClipDistance` is pushed out to it, and a miss aims at `maxClipDistance`.
  // With a minimum of 2, a hit at 0.5 gives the point 2 along the ray.
  const float distance = hit ? std::max(hit->distance, rayCastProfile.minClipDistance) : rayCastProfile.maxClipDistance;
  return input.aimPosition = ray.PointAt(distance);
}

void zvAvatarCameraController::SetPlayer(Ref<zvPlayer> player) {
  if (hasCameraComponent()) cameraComponent()->SetPlayer(player);
  // Runs on each call, so an override that must set up once checks `inited` itself.
  Init();
}

void zvAvatarCameraController::SyncInput(const zvAvatarCameraInput& previous) {
  input.aimPosition = previous.aimPosition;
  input.pitch = previous.pitch;
  input.yaw = previous.yaw;
  input.distance = previous.distance;
  input.cameraOffset = previous.cameraOffset;
}

void zvAvatarCameraController::Activate(Ref<zvAvatarController> avatarController) {
  Owner()->SetActive(true);
  if (!avatarController) return;
  if (const auto props = avatarController->propManager) UpdateFromTargetSystem(props->targetingSystem());
}

void zvAvatarCameraController::Deactivate() {
  // A display that has moved on shows somebody else's view by now.
  const auto display = grip() ? grip()->cameraDisplay : nullptr;
  if (display && grip()->displayActive && display->GetGrip() == grip()) display->DisableCamera();
  Owner()->SetActive(false);
}

void zvAvatarCameraController::FollowZone() {
  if (cameraZoneOverride) cameraZoneOverride->UpdateAvatarCamera(this);
}

void zvAvatarCameraController::UpdateFromTargetSystem(zvAvatarTargetingSystem& targeting) {
  if (!targeting.hasTarget) return;
  savedTargetPosition = targeting.targetPosition();
  // Kept so that a derived controller can turn again once it knows where its camera will stand.
  useSavedtargetPosition = true;
  TurnAlongRay(targeting, camPosition(), savedTargetPosition);
}

void zvAvatarCameraController::TurnAlongRay(zvAvatarTargetingSystem& targeting, const Vec3& from, const Vec3& to) {
  // The ray has to be set before yaw and pitch are taken from it.
  targeting.rayCastProfile.pos = from;
  targeting.rayCastProfile.dir = Normalized(to - from);
  input.yaw = targeting.yaw();
  input.pitch = targeting.pitch();
}

void zvAvatarCameraController::CollectSavedData(const Ref<zvPlayer>& /*player*/) {
  if (_lastCollectDataTime && _lastCollectDataTime->Seconds() <= 1) return;
  zvStopWatch::StartWatch(_lastCollectDataTime);
  ReadSettings();
}

void zvAvatarCameraController::ReadSettings() {
  constexpr int kDefaultPercent = 50;
  constexpr float kLeastShare = 0.05f;
  constexpr float kFullSensitivity = 3;
  constexpr float kEasyCamIntensity = 0.75f;

  const int percent = zvSaveSystem::GetSettingInteger(zvSaveSystem::CONTROLSETTINGS_MOUSE_SENSITIVITY, kDefaultPercent);
  // A setting of 50 gives (0.5 + 0.05) * 3 = 1.65, and 0 still gives 0.15, so the look does not
  // freeze. The whole struct is replaced, which puts `selectedView` back to 0.
  settings = {.sensitivity = (static_cast<float>(percent) / 100 + kLeastShare) * kFullSensitivity,
              .easyCamIntensity = kEasyCamIntensity,
              .useInvert = zvSaveSystem::GetSettingBool(zvSaveSystem::CONTROLSETTINGS_INVERT_Y, true)};
}

void zvAvatarCameraController::CollectLook(const Ref<zvPlayer>& player) {
  const Vec2 look = settings.sensitivity * player->Actions->Look.Value();
  input.lookX = look.x;
  input.lookY = look.y;
}

void zvAvatarCameraController::RecordPose(const Vec3& targetLocation) {
  input.targetLocation = targetLocation;
  input.cameraLocation = Owner()->Position();
  input.cameraRotation = Owner()->Rotation();
}

void zvAvatarCameraController::ProcessEasyCamInput(const Ref<zvPlayer>& player) {
  input.forceLook = player->Actions->Focus.IsHeld();
  const Ref<zvAvatar> avatar = player->avatar;
  if (!avatar) return;

  const auto controllers = avatar->controllerManager();
  if (const auto controller = controllers ? controllers->activeController : nullptr) {
    input.easyCamStrength = controller->easyCamStrength();
    // Negated because a negative pitch raises the camera.
    input.easyPitch = -controller->easyPitch();
    input.easyBiDirectional = controller->easyBiDirectional();
  }
  // Flattened so that looking up or down does not turn the goal. Yaw points from the avatar to the
  // camera, so an avatar facing `kForward` has 180 behind it and 0 in front.
  const Vec3 facing = ProjectOnPlane(avatar->look(), kUp);
  input.easyYaw = SignedAngle(kForward, -facing, kUp);
  input.easyYawInvert = SignedAngle(kForward, facing, kUp);
}

float zvAvatarCameraController::easycamStrength() const {
  const float strength = Length(input.movement);
  return strength < kInputThreshold ? 0 : strength;
}

bool zvAvatarCameraController::camInteractionActive() const {
  // The look is already scaled by the sensitivity: at 1.65, a raw input of about 0.061 crosses the
  // threshold.
  return std::abs(input.lookX) > kInputThreshold || std::abs(input.lookY) > kInputThreshold;
}

void zvAvatarCameraController::ProjectEasyCam() {
  constexpr float kFrontSwitchAngle = 120;
  constexpr float kFullPullAngle = 60;

  // Forced focus comes first, since it steps the view itself and goes on even while the player
  // looks around.
  if (ProjectForcedFocus() || camInteractionActive()) return;
  const float strength = easycamStrength() * input.easyCamStrength;
  if (strength < 0) return lastLookTime->Restart();

  // With the front allowed, yaw 0 and `easyYaw` 150, the gap passes 120, so the goal is the front
  // at -30. That is 30 away, which halves the pull.
  const bool behind = !input.easyBiDirectional || std::abs(DeltaAngle(input.yaw, input.easyYaw)) < kFrontSwitchAngle;
  const float goal = behind ? input.easyYaw : input.easyYawInvert;
  const float pull = strength * Clamp01(std::abs(DeltaAngle(input.yaw, goal)) / kFullPullAngle);
  StepView(goal, Clamp01(lastLookTime->Seconds()) * (behind ? Clamp01(pull) : pull));
}

bool zvAvatarCameraController::ProjectForcedFocus() {
  constexpr float kRampSeconds = 0.5f;
  constexpr float kDegreesPerFrame = 5;

  // The exchange restarts the watch on the frame that begins a swing; holding focus does not
  // restart it.
  if (input.forceLook && !std::exchange(forceFocus, true)) forceFocusTime->Restart();
  if (!forceFocus) return false;
  const float time = Clamp01(forceFocusTime->Seconds() / kRampSeconds);
  const float ramp = zvTween::EaseOutBack(0, 1, time);
  StepView(input.easyYaw, kDegreesPerFrame * ramp);
  // A short tap still swings until the ramp is done, and while focus is held the swing goes on.
  if ((ramp >= 1 || time >= 1) && !input.forceLook) forceFocus = false;
  return forceFocus;
}

void zvAvatarCameraController::StepView(float yaw, float maxDegrees) {
  // The steps are degrees in a frame at 60 frames a second, so that the view swings as fast at any frame rate.
  constexpr float kDesignFrameRate = 60;
  // A step of 5 is 5 degrees at 60 frames a second and 10 at 30.
  const float degrees = maxDegrees * Clock::Delta() * kDesignFrameRate;
  input.yaw = MoveTowardsAngle(input.yaw, yaw, degrees);
  input.pitch = MoveTowardsAngle(input.pitch, input.easyPitch, degrees);
}

}  // namespace game
