/*
 * Moves a vehicle's camera between a chase view that orbits the avatar's target and an inside view
 * that sits on an anchor. ProcessInput gathers look, buttons and inside-view goals into the shared
 * `input`; ProcessPhysics records the pose there for a hand-over; ProcessLateUpdate turns it all
 * into the object's pose. A view change is latched in `input.switchcamera` and carried out after
 * the current view has been posed, so it shows from the next late update. With a list of styles
 * the change steps an index, otherwise it flips `cameraState`.
 */
#include "game/camera/avatar/follow_vehicle_avatar_camera_controller.h"

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/camera/avatar/avatar_target.h"
#include "game/camera/avatar/inside_view.h"
#include "game/camera/camera_grip.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvCameraControlStyle, "zvCamera") { ZV_FIELDS(cameraState, target, FOV, maxPitch, maxYaw, viewDistance); }

ZV_DESCRIBE(zvFollowVehicleAvatarCameraController, "zvCamera") {
  ZV_FIELDS(avatarTarget, cameraOffset, sideClipCastRadius, behindClipCastRadius, cameraState, viewTarget, zoomTarget,
            zoomFOV, zoomPitch, zoomPitchTarget, zoomYaw, zoomYawTarget, lerpPitch, lerpYaw, startFOV, maxPitch, maxYaw,
            useCameraList, currentStyle, cameraStyles);
}

ZV_DESCRIBE(zvDroneAvatarCameraController, "zvCamera") {}

void zvFollowVehicleAvatarCameraController::Init() {
  // SyncInput calls this too, so a repeated call must do nothing.
  if (inited) return;
  Base::Init();
  // Must be read before UpdateCameraStyle puts a style's own field of view on the grip; leaving
  // the inside view restores this value.
  if (grip()) startFOV = grip()->fieldOfView();
  lastInteraction = Clock::Now();
  if (useCameraList) {
    // An empty list falls back to the plain two-view mode driven by `cameraState`.
    if (cameraStyles.IsEmpty()) useCameraList = false;
    if (currentStyle < 0 || currentStyle >= cameraStyles.Count()) currentStyle = 0;
    if (useCameraList) UpdateCameraStyle();
  }
  if (!viewTarget) viewTarget = zoomTarget;
  if (!avatarTarget) avatarTarget = GetInChildren<zvAvatarTarget>();
}

void zvFollowVehicleAvatarCameraController::UpdateCameraStyle() {
  // ProcessLateUpdate may leave the index one past the end: with three styles, 3 wraps to 0 here.
  if (currentStyle >= cameraStyles.Count()) currentStyle = 0;
  // `lastStyle` starts at -1, so the first style is applied too. After that the grip's field of
  // view is touched only when the style changes.
  if (currentStyle == lastStyle || cameraStyles.IsEmpty()) return;
  const zvCameraControlStyle& style = cameraStyles[currentStyle];
  if (grip()) grip()->SetFieldOfView(style.FOV);
  maxPitch = style.maxPitch;
  maxYaw = style.maxYaw;
  // Each kind of style replaces only its own target, so the other view's target survives the
  // change.
  if (style.cameraState == zvVehicleCameraState::INSIDE) {
    zoomTarget = style.target;
  } else {
    viewTarget = style.target;
    viewDistance = style.viewDistance;
  }
  lastStyle = currentStyle;
}

void zvFollowVehicleAvatarCameraController::CollectSavedData(const Ref<zvPlayer>& /*player*/) {
  // The watch is empty at first, so the settings are read at once and then no more than about once
  // a second.
  if (_lastCollectDataTime && _lastCollectDataTime->Seconds() <= 1) return;
  zvStopWatch::StartWatch(_lastCollectDataTime);
  ReadSettings();
}

void zvFollowVehicleAvatarCameraController::SyncInput(const zvAvatarCameraInput& previous) {
  Init();
  Base::SyncInput(previous);
  // The view starts from the pose of the camera that hands over, as the on-foot camera's does.
  if (avatarTarget) avatarTarget->Owner()->SetPosition(previous.targetLocation);
  Owner()->SetPose(previous.cameraLocation, previous.cameraRotation);
}

void zvFollowVehicleAvatarCameraController::ProcessInput(Ref<zvPlayer> player) {
  if (!player) return;
  CollectSavedData(player);
  CollectInput(player);
  ProcessEasyCamInput(player);
  if (avatarTarget) avatarTarget->ProcessInput(player);
  // Without an anchor the change button is not read here, and there are no inside goals to set.
  if (!zoomTarget) return;
  // Only ever raised here: ProcessLateUpdate lowers it, so a press outlives several input steps
  // before one late update.
  if (player->Actions->ChangeCamera.WasPressed()) input.switchcamera = true;
  UpdateInsideViewGoals(*this, player->IsController(), input.lookX, input.lookY, settings.sensitivity);
}

void zvFollowVehicleAvatarCameraController::CollectInput(const Ref<zvPlayer>& player) {
  const zvPlayerActions& actions = *player->Actions;
  input.movement = Vec3(player->GetPlayerMoveInput(), 0);
  input.moveX = input.movement.x;
  input.moveY = input.movement.y;
  CollectLook(player);
  if (settings.useInvert) input.lookY = -input.lookY;
  input.strafe = actions.Strafe.IsHeld();
  input.shooting = actions.Shoot.IsHeld();
  input.zoom = actions.Zoom.Value();
  // One button has two meanings: pressed alone it focuses, pressed while strafing it swaps the
  // shoulder.
  input.focus = actions.Focus.WasPressed() && !input.strafe;
  if (actions.Focus.WasPressed() && input.strafe) input.rightShoulder = !input.rightShoulder;
  input.phoneOpen = false;
}

// Fills the same three fields that SyncInput takes from the camera before it, so that the next
// camera can start from this pose.
void zvFollowVehicleAvatarCameraController::ProcessPhysics() {
  input.targetLocation = avatarTarget ? avatarTarget->location() : kZero;
  input.cameraLocation = Owner()->Position();
  input.cameraRotation = Owner()->Rotation();
}

void zvFollowVehicleAvatarCameraController::ProcessLateUpdate() {
  if (avatarTarget) avatarTarget->ProcessLateUpdate();
  Base::ProcessLateUpdate();

  if (useCameraList) {
    // Runs before the list is indexed, because it wraps the index that the last switch raised.
    UpdateCameraStyle();
    if (cameraStyles.IsEmpty()) return;
    // An inside style whose target is empty is shown as a chase view, since the inside pose needs
    // its anchor.
    if (cameraStyles[currentStyle].cameraState == zvVehicleCameraState::INSIDE && zoomTarget) {
      UpdateCameraInside();
    } else {
      UpdateCameraProjection();
    }
    if (std::exchange(input.switchcamera, false)) ++currentStyle;
    return;
  }
  if (cameraState == zvVehicleCameraState::INSIDE && zoomTarget) {
    UpdateCameraInside();
    if (input.switchcamera) {
      cameraState = zvVehicleCameraState::FOLLOW;
      // The inside view's `zoomFOV` would otherwise stay on the chase view.
      if (grip()) grip()->SetFieldOfView(startFOV);
    }
  } else {
    UpdateCameraProjection();
    if (input.switchcamera && zoomTarget) {
      cameraState = zvVehicleCameraState::INSIDE;
      if (grip()) grip()->SetFieldOfView(zoomFOV);
    }
  }
  input.switchcamera = false;
}

void zvFollowVehicleAvatarCameraController::UpdateCameraProjection() {
  constexpr float kOffsetShrink = 3;  // Metres a second.
  constexpr float kPitchRate = 40;    // Degrees a second for each unit of look.
  constexpr float kPhonePitchRate = 36.5f;
  constexpr float kYawRate = 100;
  constexpr float kPitchLimit = 89;
  constexpr float kLeastOffset = 0.01f;

  const float dt = Clock::Delta();
  // An offset of 1.5 m is gone after half a second.
  cameraOffset = MoveTowards(cameraOffset, kZero, kOffsetShrink * dt);
  // Looking up lowers the pitch: a look of 1 for 0.02 s takes off 0.8 degrees. The limit stops
  // short of 90, where the view line would be parallel to the up axis and LookRotation would have
  // no clear roll.
  input.pitch = Clamp(input.pitch - (input.phoneOpen ? kPhonePitchRate : kPitchRate) * input.lookY * dt, -kPitchLimit,
                      kPitchLimit);
  input.distance = viewDistance;
  input.yaw += kYawRate * input.lookX * dt;
  ProjectEasyCam();

  Vec3 look = kZero;
  if (!avatarTarget) {
    LogError("followcamera error - no avatarTarget");
  } else {
    const Vec3 tracked = avatarTarget->location();
    look = tracked + cameraOffset;
    // Sweeps sideways from the tracked point, so that an offset cannot put the look point behind a
    // wall. At a centimetre or less there is nothing worth sweeping.
    if (Length(cameraOffset) > kLeastOffset && grip()) {
      look = grip()->PerformClipping(tracked, look, kUp, sideClipCastRadius).position;
    }
  }
  const Quat orbit = FromEuler(input.pitch, input.yaw, 0);
  // The angles say where the camera stands as seen from the look point, not where it faces. At
  // pitch 0 and yaw 0 it stands `input.distance` metres along the world's forward axis and looks
  // back.
  const Vec3 wanted = look + orbit * kForward * input.distance;
  if (!grip()) {
    Owner()->SetPose(wanted, LookRotation(Normalized(look - wanted), kUp));
    return;
  }
  const zvClippingResult clipped = grip()->PerformClipping(look, wanted, kUp, behindClipCastRadius);
  // Comes after the grip's clipping, so the vehicle is tested only along the line that is left,
  // and the view direction is then taken from the final position.
  const Vec3 position = KeepOutOfVehicle(look, clipped.position);
  Owner()->SetPose(position, LookRotation(Normalized(clipped.target - position), clipped.up));
}

Vec3 zvFollowVehicleAvatarCameraController::KeepOutOfVehicle(const Vec3& look, const Vec3& position) const {
  // Vehicles are not among the layers that stop a camera, so one that is turned low would sink into the body of the
  // one it hangs on. The look point stands clear of that body, so a ray from it meets the body from outside; the
  // camera then stands off the surface as the grip's own clipping does.
  const Ref<RigidBody> vehicle = GetInParents<RigidBody>();
  const float length = Distance(look, position);
  // A line this short has no usable direction to divide out.
  if (!vehicle || length < kTinyLength) return position;
  const Vec3 direction = (position - look) / length;
  // Reaches one radius past the camera, so a surface just behind it counts too. With a 10 m line
  // and a radius of 0.2, a head-on hit at 10.1 m puts the camera at 9.9 m, and the normal brings
  // it in to 9.7 m.
  const float reach = length + behindClipCastRadius;
  for (const RayHit& hit : CastRayAll(look, direction, reach, LayerMask::All(), QueryTriggers::Ignore)) {
    if (hit.body != vehicle) continue;
    return look + (hit.distance - behindClipCastRadius) * direction + behindClipCastRadius * hit.normal;
  }
  return position;
}

// Call only with `zoomTarget` set, as PoseInsideView dereferences it.
void zvFollowVehicleAvatarCameraController::UpdateCameraInside() { PoseInsideView(*this, *Owner()); }

}  // namespace game
