/*
 * Works out where an orbiting camera stands and looks. The physics step stores the zoom, strafe,
 * shoot and focus input; the late step combines it with the look input and the saved settings into
 * a yaw, a pitch and a distance about trackPosition. The resulting targetPosition is then
 * corrected for ground, walls and line of sight before the camera is placed, and replacements or
 * an eye view may still move it. After KillFrog the orbit stops and the camera only turns to watch
 * the head.
 */
#include "game/frog/camera/follow_camera.h"

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/camera/camera_renderer.h"
#include "game/frog/player/frog_player.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

ZV_DESCRIBE(zvFollowCamera, "zvCamera") {
  ZV_FIELDS(targetPosition, lookAtTransform, zoomFactor, cameraWallLayers, useInvert, startUpRot, startTilt,
            useRightShoulder, viewUpRot, viewXRot, viewDist, viewVectorDefault, xtraCamHeight, cameraOffset,
            trackPosition, myCamera, useLateUpdate, frogPlayer, scaleFactor, fixedToHead, movementDirection,
            scopeFactor, lastLook, forceCamAlign, askAlign, watchTransform, controlXAxis, controlYAxis, lookXAxis,
            lookYAxis, fixView, zoomChange, isStrafing, isShooting, mSpeed, lastKeyDirectionalPressTime,
            replaceCameraTranform, replaceTransform, overriden, cameraRenderer, cameraChecks, inited);
  ZV_OPERATIONS(KillFrog, UpdateCamera, ForceUpdate, SetViewUpRot, SetViewXRot, SetScale, SetCameraToTrans,
                SetCameraToHead, RevertCamera, overrideCam, reset, CheckCameraRenderer);
}

namespace {

constexpr int kLastRendererCheck = 9;
constexpr int kFirstUser = 1;
constexpr int kEasyViewMode = 1;
constexpr int kEyeViewMode = 2;
constexpr float kPhoneCloseView = 0.35f;
constexpr float kShoulderSpeed = 3;       // Metres per second.
constexpr float kLeastShoulder = 0.001f;  // Metres.
constexpr float kShoulderRadius = 0.25f;  // Metres.
constexpr float kShoulderSphereStandOff = 0.75f;
constexpr float kShoulderRayStandOff = 0.5f;
constexpr float kEasyModeSeconds = 1;  // Without look input.
constexpr float kAlignedPitch = -20;   // Degrees above the horizontal.
constexpr float kAlignRate = 10;       // Fraction per second.
constexpr float kAlignSeconds = 0.5f;
constexpr float kFarDistance = 9;         // Metres.
constexpr float kCloseViewCloser = 6.5f;  // Metres taken off at the full close view.
constexpr float kZoomCloser = 0.7f;       // Fraction taken off at the full zoom.
constexpr float kGroundClearance = 0.4f;  // Metres.
constexpr float kGroundFadeHeight = 3;    // Metres over which the distance comes back.
constexpr float kGroundRayRaise = 0.5f;   // Metres.
constexpr float kFloorPitchRate = 3;      // Fraction per second.
constexpr float kWallReach = 0.4f;        // Metres past the camera.
constexpr float kEyeViewReach = 0.1f;     // Of the view vector.
constexpr float kWatchDistance = 2;       // Metres.
constexpr float kTinyLength = 0.00001f;

/// How far a cast that stopped `distance` along may push off its surface: all of it from `full` on, nothing below
/// half of that.
float Fade(float distance, float full) {
  // With a full distance of 0.6, a hit at 0.45 gives 0.5 and a hit at 0.3 or less gives 0.
  return distance >= full ? 1.0f : Clamp((distance - full / 2) / (full / 2), 0.0f, 1.0f);
}

Vec3 Horizontal(const Vec3& v) { return Vec3(v.x, 0, v.z); }

Vec3 UnitOrZero(const Vec3& v) {
  const float length = Length(v);
  // Avoids dividing by almost nothing. Callers then work with a zero vector, whose yaw comes out
  // as 0.
  return length < kTinyLength ? Vec3(0) : v / length;
}

// Counted from +Z toward +X, so (1, 0, 0) gives 90.
float Yaw(const Vec3& flat) { return Degrees(std::atan2(flat.x, flat.z)); }

}  // namespace

void zvFollowCamera::Init() {
  if (inited) return;
  // Counts as look input, so the easy camera waits its full second before it first swings.
  lastLook = Clock::Now();
  if (!frogPlayer) frogPlayer = zvFrogPlayer::ScanUpwardForFrogPlayer(Owner());
  viewUpRot = startUpRot;
  viewXRot = startTilt;
  inited = true;
}

void zvFollowCamera::KillFrog() {
  const auto ragdoll = frogPlayer ? frogPlayer->ragdollController() : nullptr;
  // Without a head limb nothing is watched, and the camera stays as it was last placed.
  watchTransform = ragdoll && ragdoll->headLimb ? ragdoll->headLimb->Owner() : nullptr;
  useLateUpdate = false;
}

void zvFollowCamera::SetCameraToTrans(const Ref<SceneObject>& transform) {
  replaceTransform = transform;
  replaceCameraTranform = true;
}

void zvFollowCamera::CheckCameraRenderer() {
  // Limits the lookups for an object that has no renderer: counting from 0, the tenth failure is
  // the last.
  if (cameraRenderer || cameraChecks > kLastRendererCheck) return;
  cameraRenderer = Get<zvCameraRenderer>();
  ++cameraChecks;
}

void zvFollowCamera::PhysicsStep() {
  if (!frogPlayer || !frogPlayer->interactionEnabled) return;
  const auto player = frogPlayer->GetPlayer();
  if (!player) return;
  const auto& actions = *player->Actions;
  zoomChange = actions.Zoom.Value();
  isStrafing = actions.Strafe.IsHeld();
  isShooting = actions.Shoot.IsHeld();
  // Strafing overrides the zoom input with full zoom.
  if (isStrafing) zoomChange = 1;
  if (!actions.Focus.WasPressed()) return;
  // One button does two things: it swaps shoulders while strafing and otherwise starts an
  // alignment. A press during an alignment does not restart its time.
  if (isStrafing) {
    useRightShoulder = !useRightShoulder;
  } else if (!forceCamAlign) {
    forceCamAlign = true;
    askAlign = Clock::Now();
  }
}

void zvFollowCamera::LateFrame() {
  if (useLateUpdate) {
    // A camera without a frog keeps running, as there is nothing to disable it.
    if (!frogPlayer || frogPlayer->cameraEnabled) return calculateProjection();
    CheckCameraRenderer();
    if (cameraRenderer) cameraRenderer->DeActivateCameraRenderer();
    return;
  }
  // Closer than this the last aim is kept, because the direction to a very near point swings
  // wildly with small movements.
  if (watchTransform && Distance(Owner()->Position(), watchTransform->Position()) > kWatchDistance) {
    Owner()->LookAt(watchTransform->Position(), Owner()->Up());
  }
}

Ref<zvPlayer> zvFollowCamera::ControllingPlayer(int& user) {
  if (!frogPlayer) {
    user = kFirstUser;
    return zvPlayerManagement::GetUniversalPlayer();
  }
  user = frogPlayer->playerNum();
  return frogPlayer->GetPlayer();
}

Ref<SceneObject> zvFollowCamera::EyeCenter() {
  const auto ragdoll = frogPlayer ? frogPlayer->ragdollController() : nullptr;
  return ragdoll ? ragdoll->eyeCenter : nullptr;
}

void zvFollowCamera::calculateProjection() {
  using Save = zvSaveDataManager;
  const float dt = Clock::Delta();
  const float now = Clock::Now();

  // Cleared before anything can set it, so the close view lasts only as long as the phone is open.
  fixView = 0;
  if (!lookAtTransform) return;

  int user = kFirstUser;
  const auto player = ControllingPlayer(user);
  const int sensitivity = Save::GetInteger(Save::CONTROLS, "mousesensitivity", user);
  const int easyIntensity = Save::GetInteger(Save::CONTROLS, "easycamintensity", user);
  const int viewMode = Save::GetInteger(Save::CONTROLS, "fview", user);
  useInvert = Save::GetBoolean(Save::CONTROLS, "invert", user);

  const Vec2 move = player ? player->GetPlayerMoveInput() : Vec2(0);
  const Vec2 look = player ? player->Actions->Look.Value() : Vec2(0);
  // A setting of 50 gives 1.65 and a setting of 0 still gives 0.15, so the lowest setting does not
  // switch looking off.
  const float sens = (static_cast<float>(sensitivity) / 100 + 0.05f) * 3;
  controlXAxis = move.x;
  controlYAxis = move.y;
  lookXAxis = sens * look.x;
  lookYAxis = sens * look.y * (useInvert ? -1.0f : 1.0f);

  const auto state = frogPlayer ? frogPlayer->GetMovementState() : zvFrogMovementState::WALKING;
  if (frogPlayer && frogPlayer->PhoneIsOpen()) {
    isStrafing = useRightShoulder = true;
    lookYAxis = 0;
    fixView = kPhoneCloseView;
  }
  // Comes after the phone, so a fixed frog gets neither the close view nor zoom even with the
  // phone open.
  if (state == zvFrogMovementState::FIXED) fixView = zoomChange = 0;
  if (viewMode >= kEyeViewMode) zoomChange = 0;

  // The orbit point moves to a shoulder while strafing, short of anything beside the focus.
  const Vec3 focus = lookAtTransform->Position();
  const Vec3 shoulder = isStrafing ? Owner()->Right() * (useRightShoulder ? 1.0f : -1.0f) : Vec3(0);
  // Moves at a steady speed, so a full metre to the side takes a third of a second, and letting go
  // of strafe glides back the same way.
  cameraOffset = MoveTowards(cameraOffset, shoulder, kShoulderSpeed * dt);
  const float offsetLength = Length(cameraOffset);
  if (offsetLength > kLeastShoulder) {
    const Vec3 side = cameraOffset / offsetLength;
    // The cast reaches past the offset by the stand-off. A hit at 1.2 metres leaves an offset of
    // 0.45, and one nearer than 0.75 leaves none. The shortened offset is stored, so the next step
    // glides on from it.
    if (const auto hit =
            CastSphere(focus, kShoulderRadius, side, offsetLength + kShoulderSphereStandOff, cameraWallLayers)) {
      cameraOffset = side * std::max(hit->distance - kShoulderSphereStandOff, 0.0f);
    } else if (const auto ray = CastRay(focus, side, offsetLength + kShoulderRayStandOff, cameraWallLayers)) {
      cameraOffset = side * std::max(ray->distance - kShoulderRayStandOff, 0.0f);
    }
  }
  trackPosition = focus + cameraOffset;

  const float movement =
      state == zvFrogMovementState::WALKING ? controlXAxis * controlXAxis + controlYAxis * controlYAxis : 0.0f;
  viewVectorDefault = Vec3(0, 0, 1);
  // Walking takes over from a requested alignment.
  if (movement > 0) forceCamAlign = false;

  bool easyAllowed = true;
  // Strafing counts as looking, so the easy camera waits a second after either has ended.
  if (lookXAxis * lookXAxis + lookYAxis * lookYAxis > 0 || isStrafing) {
    lastLook = now;
    easyAllowed = false;
  }
  const bool easyMode = viewMode == kEasyViewMode && easyAllowed && now - lastLook >= kEasyModeSeconds;

  const Vec3 moving = UnitOrZero(Horizontal(movementDirection));
  const Vec3 facing = UnitOrZero(Horizontal(Owner()->Forward()));
  const float moveYaw = Yaw(moving);
  const float camYaw = Yaw(facing);
  if (easyMode) {
    // The swing fades out when the frog runs almost straight at the camera.
    const float toward = Clamp((Dot(moving, facing) + 0.9f) * 7, 0.0f, 1.0f);
    // At a step of 0.02 seconds, full movement, no fading and an intensity of 50, this closes
    // 0.027 of the remaining angle. Standing still gives 0, so the camera swings only while the
    // frog walks.
    const float t = Clamp(dt * movement * 0.9f * toward * (static_cast<float>(easyIntensity) / 100) * 3, 0.0f, 1.0f);
    if (state != zvFrogMovementState::RAGDOLL) viewXRot += t * DeltaAngle(viewXRot, kAlignedPitch);
    // The camera stands out along viewUpRot and looks back, so that angle is half a turn from
    // camYaw. Adding the difference of the two real yaws turns it correctly without handling that
    // half turn.
    viewUpRot += t * DeltaAngle(camYaw, moveYaw);
  } else if (zoomChange == 0) {
    // Negative pitch lifts the camera above its orbit point, so it may rise 65 degrees and sink
    // 50.
    viewXRot = Clamp(viewXRot - 50 * lookYAxis * dt, -65.0f, 50.0f);
  } else {
    // Zoomed, the range is wider but stops short of straight up and down, where looking at the
    // orbit point with a fixed up direction would lose its heading.
    viewXRot = Clamp(viewXRot - scopeFactor * (40 - 10 * fixView) * lookYAxis * dt, -89.0f, 89.0f);
  }

  if (forceCamAlign) {
    // A step of 0.02 seconds closes a fifth of the angle. After the half second, 25 such steps
    // leave less than one percent of the pitch difference if nothing else turns the camera.
    const float r = Clamp(kAlignRate * dt, 0.0f, 1.0f);
    viewXRot += r * DeltaAngle(viewXRot, kAlignedPitch);
    if (const auto eye = EyeCenter()) viewUpRot += r * DeltaAngle(camYaw, Yaw(Horizontal(eye->Forward())));
    if (now - askAlign >= kAlignSeconds) forceCamAlign = false;
  }

  // Gives 9 metres plain, 2.7 at full zoom and 6.725 with the phone's close view unzoomed, before
  // scaling.
  viewDist = (kFarDistance - kCloseViewCloser * fixView) * (1 - kZoomCloser * zoomChange);
  viewUpRot += (zoomChange == 0 ? 100 : (80 - 30 * fixView) * scopeFactor) * lookXAxis * dt;

  const Vec3 view = FromEuler(viewXRot, viewUpRot, 0) * viewVectorDefault;
  viewDist *= scaleFactor;
  targetPosition = trackPosition + view * viewDist;

  // The order matters: the wall step casts at the height that the ground step settled, and the
  // sight step checks the straight line to the point that both have left.
  KeepOffGround();
  KeepOffWalls(easyMode);
  KeepInSight();
  // Replaces the corrected point with one just beside the orbit point, which keeps the view's
  // direction for LookAt; the eye gives the final position below.
  if (viewMode == kEyeViewMode) targetPosition = trackPosition + kEyeViewReach * view;

  Owner()->SetPosition(targetPosition);
  // Holds the distance really used from here on, after all corrections.
  viewDist = Distance(trackPosition, targetPosition);
  Owner()->LookAt(trackPosition, kUp);
  // Later placements win: the eye view replaces only the position, while fixedToHead replaces both
  // position and rotation.
  if (replaceCameraTranform && replaceTransform) {
    Owner()->SetPosition(replaceTransform->Position());
    Owner()->SetRotation(replaceTransform->Rotation());
  }
  const auto eye = EyeCenter();
  if (viewMode == kEyeViewMode && eye) Owner()->SetPosition(eye->Position());
  if (fixedToHead && eye) {
    Owner()->SetPosition(eye->Position());
    Owner()->SetRotation(eye->Rotation());
  }
}

void zvFollowCamera::KeepOffGround() {
  const float reach = Distance(targetPosition, trackPosition);
  const Vec3 out = UnitOrZero(targetPosition - trackPosition);
  // Cast down from half a metre above the orbit point, so ground level with that point is still
  // hit. With no hit the ground counts as lying one reach below.
  const auto ground = CastRay(trackPosition + Vec3(0, kGroundRayRaise, 0), kDown, reach, cameraWallLayers);
  const float groundHeight = ground ? ground->point.y : trackPosition.y - reach;

  // The nearer the ground below the camera, the nearer the camera comes.
  const float height = std::max(targetPosition.y - groundHeight, kGroundClearance) - kGroundClearance;
  const float lift = Clamp(height / kGroundFadeHeight, 0.0f, 1.0f);
  // Runs from sin 10, about 0.17 of the reach at the clearance height, to sin 100, about 0.98 from
  // 3.4 metres above the ground.
  const float closer = std::sin(Radians(10 + 90 * lift));
  targetPosition = trackPosition + out * reach * closer;
  if (targetPosition.y >= groundHeight + kGroundClearance) return;

  targetPosition.y = groundHeight + kGroundClearance;
  // Lifting the point changed its distance, so the direction is taken anew and the same distance
  // is laid along it.
  const Vec3 raised = UnitOrZero(targetPosition - trackPosition);
  targetPosition = trackPosition + raised * reach * closer;
  // Otherwise the stored pitch is drawn toward the raised direction, so that it does not stay
  // aimed below the floor. A direction 30 degrees above the horizontal has an angle of 60 to up
  // and gives a pitch of -30.
  if (lookYAxis > 0) return;
  const float pitch = LengthSquared(raised) == 0 ? -90.0f : Angle(raised, kUp) - 90;
  viewXRot += Clamp(kFloorPitchRate * Clock::Delta(), 0.0f, 1.0f) * (pitch - viewXRot);
}

void zvFollowCamera::KeepOffWalls(bool easyMode) {
  const Vec3 across = Horizontal(targetPosition - trackPosition);
  const float length = Length(across);
  const Vec3 direction = UnitOrZero(across);
  // Set at the camera's height above or below the orbit point, so the casts run level and floors
  // or slopes under the orbit point matter less.
  const Vec3 origin(trackPosition.x, targetPosition.y, trackPosition.z);
  const float reach = length + kWallReach;
  // The easy camera keeps nearer to walls, so that it swings past corners.
  const float radius = easyMode ? 0.1f : 0.25f;
  const float full = easyMode ? 0.3f : 0.6f;
  const float standOff = easyMode ? 0.25f : 0.5f;
  Vec3 pushed;
  if (const auto hit = CastSphere(origin, radius, direction, reach, cameraWallLayers)) {
    pushed = hit->point + hit->normal * standOff * Fade(hit->distance, full);
  } else if (const auto ray = CastRay(origin, direction, reach, cameraWallLayers)) {
    pushed = ray->point + ray->normal * 0.3f * Fade(ray->distance, 0.6f);
  } else {
    return;
  }
  // Only the distance of the pushed point is used, so the camera comes straight in and keeps its
  // height and bearing instead of sliding along the wall.
  targetPosition = origin + direction * Distance(pushed, origin);
}

void zvFollowCamera::KeepInSight() {
  const float distance = Distance(trackPosition, targetPosition);
  const auto hit = CastRay(trackPosition, targetPosition - trackPosition, distance, cameraWallLayers);
  // Here the point itself is taken, so the camera may shift sideways or in height. Close hits push
  // off less, so it is not thrown past the orbit point.
  if (hit) targetPosition = hit->point + hit->normal * 0.3f * Fade(hit->distance, 0.6f);
}

}  // namespace game
