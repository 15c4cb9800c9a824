/*
 * Orbits a camera around a focus object while its vehicle is controlled. The physics step reads
 * the toggles and the late frame makes the pose; the two meet in `useZoom`, `forceCamAlign` and
 * `askAlign`. A late frame either takes a fixed close-up and stops, or turns the two view angles,
 * lets an alignment pull the heading behind the focus, then places and aims the camera.
 */
#include "game/vehicles/placement/vehicle_camera.h"

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/camera/camera_grip.h"
#include "game/frog/player/frog_player.h"
#include "game/players/player.h"
#include "game/vehicles/systems/blimp_camera.h"

namespace game {

ZV_DESCRIBE(zvVehicleCamera, "zvVehicleV2") {
  ZV_FIELDS(allowSwitchCamera, useWatchOnZoom, alwaysZoomed, angleDelta, cameraFocus, cameraZoomed, cameraZoomed2,
            useDroneControls, startUpRot, startTilt, minXrot, maxXrot, viewUpRot, viewXRot, viewDist,
            viewVectorDefault, stopCameraLayers, followBody, lastLook, forceCamAlign, askAlign,
            useOverrideSoundLocation, hostFrog, alignToBody, lockToBody, fixView, useZoom, forceEasyCamera, angleSpeed,
            targetReached, allowPitch, allowYaw);
  ZV_OPERATIONS(DeactivateControls);
}

ZV_DESCRIBE(zvHelicopterCamera, "zvVehicleV2") {}

// Runs at creation and again at each activation. With a focus, its heading replaces `startUpRot`;
// `useZoom` is left alone, so a close-up chosen in an earlier stay comes back.
void zvVehicleCamera::SetUp() {
  viewUpRot = startUpRot;
  viewXRot = startTilt;
  camGrip = Get<zvCameraGrip>();
  if (cameraFocus) viewUpRot = zvVehicleOrbit::HeadingBehind(cameraFocus->Forward());
  askAlign = Clock::Now();
}

void zvVehicleCamera::ActivatePlayerControl(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement) {
  Base::ActivatePlayerControl(frog, placement);
  SetUp();
  zvVehicleOrbit::Show(Owner(), player);
}

void zvVehicleCamera::DeactivatePlayerControl(const Ref<zvFrogPlayer>& frog, const Ref<zvFrogPlacement>& placement) {
  Base::DeactivatePlayerControl(frog, placement);
  zvVehicleOrbit::Hide(Owner());
}

void zvVehicleCamera::PhysicsStep() {
  if (isControlled) UpdateCameraControls();
}

void zvVehicleCamera::LateFrame() {
  if (isControlled) UpdateCamera();
}

void zvVehicleCamera::UpdateCameraControls() {
  if (!player) return;
  if (allowSwitchCamera && player->Actions->SwitchCamera.WasPressed()) {
    if (camGrip) camGrip->ResetDisplayTime();
    useZoom = !useZoom;
  }
  // A press during a running alignment does not restart its half second.
  if (!useZoom && player->Actions->Focus.WasPressed() && !forceCamAlign) {
    askAlign = Clock::Now();
    forceCamAlign = true;
  }
}

void zvVehicleCamera::UpdateCamera() {
  if (!player || !cameraFocus) return;
  const float dt = Clock::Delta();
  const float now = Clock::Now();

  const Vec2 move = player->Actions->Move.Value();
  const Vec2 look = player->Actions->Look.Value();
  controlXAxis = move.x;
  controlYAxis = move.y;
  lookXAxis = look.x;
  lookYAxis = -look.y;
  if (useDroneControls) {
    lookXAxis = lookYAxis = 0;
    forceCamAlign = true;
  }

  if (useOverrideSoundLocation && hostFrog) {
    if (useZoom) {
      hostFrog->NoSoundTransformOverride();
    } else {
      hostFrog->SetSoundTransformOverride(cameraFocus);
    }
  }

  // `useZoom` without a `cameraZoomed` still ends the update below and leaves the camera where it
  // stands; `alwaysZoomed` without a `cameraZoomed2` goes on to the orbit.
  const Ref<SceneObject> zoomed = useZoom ? cameraZoomed : (alwaysZoomed ? cameraZoomed2 : nullptr);
  if (useZoom || zoomed) {
    if (zoomed) Owner()->SetPose(zoomed->Position(), zoomed->Rotation());
    if (useWatchOnZoom) Owner()->LookAt(cameraFocus->Position(), kUp);
    return;
  }

  // Two negatives meet here: a full upward look held for half a second adds -1 * -40 * 0.5 = 20
  // degrees, which lowers the camera.
  if (allowPitch) viewXRot += lookYAxis * kTiltRate * dt;
  viewUpRot = allowYaw ? viewUpRot + lookXAxis * kHeadingRate * dt : 0;
  if (lookXAxis != 0 || lookYAxis != 0) lastLook = now;
  if (forceEasyCamera || forceCamAlign) Align(now, dt);

  trackPosition = cameraFocus->Position();
  viewXRot = Clamp(viewXRot, minXrot, maxXrot);
  viewVectorDefault = kForward;
  const Vec3 wanted = trackPosition + zvVehicleOrbit::Direction(viewUpRot, viewXRot) * viewDist;
  Owner()->SetPosition(zvVehicleOrbit::KeepClear(trackPosition, wanted, stopCameraLayers, ClearanceTriggers()));
  Owner()->LookAt(LookTarget(), kUp);
}

// The heading closes faster the further off it is: at 90 degrees with the stick at rest it turns
// 0.2 * 90 = 18 degrees a second, and a stick of 0.05 adds 0.05 * 140 = 7. From a stick of 0.1, or
// with `alignToBody`, it snaps.
void zvVehicleCamera::Align(float now, float dt) {
  if (forceEasyCamera) forceCamAlign = true;
  const float heading = zvVehicleOrbit::HeadingBehind(cameraFocus->Forward());
  const float off = Angle(cameraFocus->Forward(), Owner()->Forward());
  targetReached = off < kReachedDegrees;
  const float stick = Length(Vec2(controlXAxis, controlYAxis));
  if (stick < kStickHeld && !alignToBody) {
    targetReached = false;
    viewUpRot = MoveTowardsAngle(viewUpRot, heading, dt * (0.2f * off + stick * (off + 50)));
  } else {
    targetReached = true;
    viewUpRot = heading;
  }
  // Time ends an alignment, whether or not the heading has arrived. Drone controls set the flag
  // again before each call, so theirs goes on.
  if (2 * (now - askAlign) >= 1 && !forceEasyCamera) forceCamAlign = false;
}

// The camera's right is still that of the last update here, because the target is worked out
// before LookAt turns the camera.
Vec3 zvHelicopterCamera::LookTarget() const {
  if (hostFrog && hostFrog->PhoneIsOpen()) return trackPosition + Owner()->Right() * kPhoneSideways;
  return trackPosition;
}

}  // namespace game
