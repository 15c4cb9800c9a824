/*
 * Gives a zone its id on first use, registers it when it starts, and moves a player's camera to
 * the pose of the zone's grip.
 */
#include "game/camera/camera_zone.h"

#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_zone_manager.h"

namespace game {

ZV_DESCRIBE(zvCameraZone, "zvCamera") { ZV_FIELDS(cameraController); }

int zvCameraZone::id() {
  if (_id < 0) _id = zvCameraZoneManager::nextId();
  return _id;
}

void zvCameraZone::Started() {
  Base::Started();
  zvCameraZoneManager::RegisterCameraZone(this);
}

void zvCameraZone::UpdateAvatarCamera(const Ref<zvAvatarCameraController>& controller) {
  // If the zone has no controller or grip, or the player's controller has no camera component, the
  // player's camera keeps its pose.
  if (!cameraController || !cameraController->grip() || !controller->hasCameraComponent()) return;
  const auto view = cameraController->grip()->Owner();
  controller->cameraComponent()->Owner()->SetPose(view->Position(), view->Rotation());
}

ZV_DESCRIBE(zvCameraOverrideZone, "zvCamera") {}

}  // namespace game
