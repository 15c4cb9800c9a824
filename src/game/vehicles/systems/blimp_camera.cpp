/*
 * Orbits a camera around a blimp's focus point from two angles, heading and tilt, that last
 * between calls. UpdateCamera adds the player's look input to them, lets Align pull them back
 * behind the craft, and then turns them into a position that KeepClear shortens at walls. Zoom
 * bypasses the orbit altogether. The helpers in zvVehicleOrbit hold no state of their own.
 */
#include "game/vehicles/systems/blimp_camera.h"

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/camera/camera_grip.h"
#include "game/camera/player_camera_component.h"
#include "game/players/player.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

ZV_DESCRIBE(zvBlimpCamera, "") {
  ZV_FIELDS(cameraFocus, cameraZoomed, useZoom, useWatchOnZoom, startUpRot, startTilt, viewUpRot, viewXRot, minXrot,
            maxXrot, viewDist, viewVectorDefault, stopCameraLayers, followBody, lastLook, forceCamAlign, askAlign,
            useOverrideSoundLocation, player, fixView);
}

namespace zvVehicleOrbit {

// The negated components give the side opposite to forward: a focus facing +z yields half a turn,
// and Direction then points to -z.
float HeadingBehind(const Vec3& forward) { return Degrees(std::atan2(-forward.x, -forward.z)); }

Vec3 Direction(float headingDegrees, float tiltDegrees) {
  return AngleAxis(headingDegrees, kUp) * (AngleAxis(tiltDegrees, kRight) * kForward);
}

Vec3 KeepClear(const Vec3& focus, const Vec3& wanted, LayerMask layers, QueryTriggers triggers) {
  const Vec3 offset = wanted - focus;
  const float distance = Length(offset);
  const Vec3 direction = distance > 1e-5f ? offset / distance : Vec3(0);
  // With the camera on its focus there is no direction to cast along.
  if (distance <= 1e-5f) return wanted;
  const auto hit = CastRay(focus, direction, distance, layers, triggers);
  if (!hit) return wanted;
  // The camera stands off along the wall's normal. When the wall is nearer than the clearance, the
  // last line steps out along the ray instead, so that the camera does not collapse onto the
  // focus.
  if (hit->distance > kWallClearance) return hit->point + hit->normal * kWallClearance;
  return focus + direction * kWallClearance;
}

void Show(const Ref<SceneObject>& camera, const Ref<zvPlayer>& player) {
  if (!camera || !player) return;
  if (const auto view = camera->Get<zvPlayerCameraComponent>()) {
    // The player is set first, so the view already has one when it is activated.
    view->SetPlayer(player);
    view->OnActivateCamera();
  }
}

void Hide(const Ref<SceneObject>& camera) {
  if (!camera) return;
  if (const auto view = camera->Get<zvPlayerCameraComponent>()) view->OnDeactivateCamera();
}

}  // namespace zvVehicleOrbit

void zvBlimpCamera::Created() {
  viewUpRot = startUpRot;
  viewXRot = startTilt;
  camGrip = Get<zvCameraGrip>();
  // Replaces startUpRot, which therefore counts only when there is no focus.
  if (cameraFocus) viewUpRot = zvVehicleOrbit::HeadingBehind(cameraFocus->Forward());
}

void zvBlimpCamera::UpdateCamera(const Ref<zvPlayer>& controls) {
  using Save = zvSaveDataManager;
  if (!controls || !cameraFocus) return;
  const float dt = Clock::Delta();
  const float now = Clock::Now();

  const Vec2 move = controls->Actions->Move.Value();
  const Vec2 look = controls->Actions->Look.Value();
  controlXAxis = move.x;
  controlYAxis = move.y;
  lookXAxis = look.x;
  lookYAxis = look.y;
  zoomChange = controls->Actions->Zoom.Value();

  const int user = controls->playerNum();
  // Flipped before any use, so the tilt below follows the player's setting.
  if (Save::GetBoolean(Save::CONTROLS, "invert", user)) lookYAxis = -lookYAxis;
  const int vehicleView = Save::GetInteger(Save::CONTROLS, "vehicleview", user);
  Save::GetInteger(Save::CONTROLS, "vehicleeasycamintensity", user);  // Read, as the saved profile offers it.

  // Returns before the angles are touched, so leaving zoom resumes the earlier orbit.
  if (useZoom) {
    if (cameraZoomed) Owner()->SetPose(cameraZoomed->Position(), cameraZoomed->Rotation());
    if (useWatchOnZoom) Owner()->LookAt(cameraFocus->Position(), kUp);
    return;
  }

  viewXRot += lookYAxis * kTiltRate * dt;
  viewUpRot += lookXAxis * kHeadingRate * dt;
  // Runs before the clamp, which therefore limits an aligned tilt as well as a steered one.
  Align(dt, now, vehicleView == 1);

  trackPosition = cameraFocus->Position();
  viewXRot = Clamp(viewXRot, minXrot, maxXrot);
  viewVectorDefault = kForward;
  const Vec3 wanted = trackPosition + zvVehicleOrbit::Direction(viewUpRot, viewXRot) * viewDist;
  const Vec3 position = zvVehicleOrbit::KeepClear(trackPosition, wanted, stopCameraLayers, QueryTriggers::Default);
  Owner()->SetPosition(position);
  // Aims after the move, since the direction depends on the new position.
  Owner()->LookAt(trackPosition, kUp);
}

void zvBlimpCamera::Align(float dt, float now, bool vehicleView) {
  const Vec3 velocity = followBody ? followBody->Velocity() : Vec3(0);
  const float speed = Length(velocity);
  const Vec3 travel = speed > 1e-5f ? velocity / speed : Vec3(0);
  // With a body to follow, the pull grows with its speed and vanishes at rest.
  const float rate = followBody ? 0.3f * speed : 3;

  bool autoAlign = vehicleView;
  // Touching the stick suspends automatic alignment and restarts its waiting time.
  if (lookXAxis != 0 || lookYAxis != 0) {
    lastLook = now;
    autoAlign = false;
  }
  if (autoAlign && !forceCamAlign && now - lastLook >= kAlignDelay) {
    const float heading = Degrees(std::atan2(-travel.x, -travel.z));
    const Vec3 camera = Owner()->Forward();
    const float t = rate * 1.8f * dt * ((travel.x * camera.x + travel.z * camera.y) + 1) * 0.5f;
    viewUpRot = LerpAngle(viewUpRot, heading, Clamp01(t));
  }
  // Forced alignment ignores the stick and follows the nose, not the travel. It ends half a second
  // after askAlign, so whoever sets forceCamAlign must set askAlign to the current time too.
  if (forceCamAlign) {
    const float t = Clamp01(dt * kForcedRate);
    viewXRot = LerpAngle(viewXRot, kForcedTilt, t);
    viewUpRot = LerpAngle(viewUpRot, zvVehicleOrbit::HeadingBehind(cameraFocus->Forward()), t);
    if ((now - askAlign) * 2 >= 1) forceCamAlign = false;
  }
}

}  // namespace game
