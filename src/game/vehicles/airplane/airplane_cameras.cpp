/*
 * Switches between cameras and moves those that trail a target. The controller turns the whole
 * list off before it shows one camera, along with that camera's listener, and it clears the
 * input's request itself. A follow camera eases towards a point behind its target in each physics
 * step; the airplane's version first sets the height which that step uses.
 */
#include "game/vehicles/airplane/airplane_cameras.h"

#include "engine/audio/audio_listener.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/vehicles/airplane/airplane_input.h"

namespace game {

ZV_DESCRIBE(PM_AirplaneCamera_Controller, "Pelmora") { ZV_FIELDS(input, startCameraIndex, cameras); }
ZV_DESCRIBE(PM_Basic_Follow_Camera, "Pelmora") {
  ZV_FIELDS(target);
  ZV_FIELDS_IN(kLengths, distance);
  ZV_FIELDS_IN(kOffsets, height);
  ZV_FIELDS_IN(kDurations, smoothSpeed);
}
ZV_DESCRIBE(PM_Airplane_Camera, "Pelmora") { ZV_FIELDS_IN(kLengths, minHeightFromGround); }

// The switcher.

void PM_AirplaneCamera_Controller::Show(const Ref<Camera>& camera, bool shown) {
  if (!camera) return;
  camera->SetEnabled(shown);
  if (const Ref<AudioListener> listener = camera->Get<AudioListener>()) listener->SetEnabled(shown);
}

void PM_AirplaneCamera_Controller::Created() {
  // An index outside the list leaves the cameras as they were set up.
  if (startCameraIndex < 0 || startCameraIndex >= cameras.Count()) return;
  for (const Ref<Camera>& camera : cameras) Show(camera, false);
  Show(cameras[startCameraIndex], true);
}

void PM_AirplaneCamera_Controller::Frame() {
  if (input && input->cameraSwitch) SwitchCamera();
}

void PM_AirplaneCamera_Controller::SwitchCamera() {
  if (!cameras.IsEmpty()) {
    for (const Ref<Camera>& camera : cameras) Show(camera, false);
    cameraIndex = cameraIndex + 1 >= cameras.Count() ? 0 : cameraIndex + 1;
    Show(cameras[cameraIndex], true);
  }
  // Cleared even when the list is empty; otherwise Frame would take the same request again.
  if (input) input->cameraSwitch = false;
}

// The follow cameras.

void PM_Basic_Follow_Camera::HandleCamera() {
  // The offset back follows the target's nose, but the height is along the world's up, so a roll
  // of the target does not swing the camera sideways.
  const Vec3 wanted = target->Position() - target->Forward() * distance + kUp * height;
  const Ref<SceneObject> self = Owner();
  self->SetPosition(SmoothDamp(self->Position(), wanted, smoothVelocity, smoothSpeed, Clock::Delta()));
  const Vec3 toTarget = target->Position() - self->Position();
  // A camera sitting on its target has no direction to look in, so it keeps its rotation.
  if (Length(toTarget) > 1e-5f) self->SetRotation(LookRotation(Normalized(toTarget)));
}

void PM_Airplane_Camera::HandleCamera() {
  const std::optional<RayHit> hit =
      CastRay(Owner()->Position(), -kUp, minHeightFromGround, kDefaultQueryLayers, QueryTriggers::Ignore);
  if (hit && hit->collider && hit->collider->Owner()->Tag() == "ground" && hit->distance < minHeightFromGround) {
    // Added to the original height, not the current one, so that repeated steps do not pile up: an
    // original height of 2, a minimum of 2 and ground at 0.5 give 3.5.
    height = origHeight + (minHeightFromGround - hit->distance);
  }
  PM_Basic_Follow_Camera::HandleCamera();
}

}  // namespace game
