/*
 * Makes camera controllers on request, caches them by id and passes the input, physics and late
 * calls to the active one. The switching methods meet in `HandOver`, which swaps the active
 * controller, gives the new one the old one's view and then activates it. Each late frame first
 * looks up the camera zone around a player's avatar, so that the controller can follow it, and
 * tells the zones' grips when the player enters or leaves. With no active controller the forwarded
 * calls do nothing.
 */
#include "game/camera/avatar/avatar_camera_manager.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/camera/avatar/avatar_camera_library.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_zone.h"
#include "game/camera/camera_zone_manager.h"
#include "game/ui/ui_camera_manager.h"

namespace game {

ZV_DESCRIBE(zvAvatarCameraManager, "zvCamera") { ZV_FIELDS(componentLibrary); }

Ref<zvAvatarCameraController> zvAvatarCameraManager::GetControllerByName(std::string_view controllerId) {
  if (controllerId == kNoCamera) return nullptr;
  if (const auto* known = _controllers.Find(controllerId)) return *known;

  Ref<zvAvatarCameraController> controller;
  if (const auto file = GetFileById(controllerId); file && file->filePrefab) {
    const auto made = Instantiate(file->filePrefab, Owner()->Position(), Owner()->Rotation(), Owner());
    controller = made->Get<zvAvatarCameraController>();
  }
  // An empty result is kept too, so a failed id is looked up and logged once. A fallback is kept
  // under the id asked for, so two unknown ids get separate instances of the first file.
  _controllers.Set(controllerId, controller);
  return controller;
}

Ref<zvAvatarCameraControllerFile> zvAvatarCameraManager::GetFileById(std::string_view id) const {
  const auto file = componentLibrary ? componentLibrary->GetFileByName(id) : nullptr;
  // The library may answer with another file, which the id comparison reveals; that file is still
  // returned.
  if (!file || file->id != id) LogError("reguest for Avatar Controller failed ::{}", id);
  return file;
}

void zvAvatarCameraManager::SetActiveController(const Ref<zvAvatarController>& avatarController,
                                                std::string_view controllerName) {
  if (activeControllerName == controllerName) return;
  if (activeCameraController) activeCameraController->Deactivate();
  activeControllerName = controllerName;
  HandOver(GetControllerByName(controllerName), avatarController);
}

void zvAvatarCameraManager::SetSceneActiveController(const Ref<zvAvatarController>& avatarController,
                                                     Ref<zvAvatarCameraController> nextActiveCameraController) {
  // Refused before anything is switched off, so the current camera keeps running.
  if (!nextActiveCameraController) return LogError("next cameras controller not found ");
  if (activeCameraController) activeCameraController->Deactivate();
  activeControllerName = kSceneCamera;
  HandOver(nextActiveCameraController, avatarController);
}

void zvAvatarCameraManager::CheckIsPlayerCamera(const Ref<zvAvatarController>& avatarController,
                                                std::string_view defaultCameraController) {
  if (!avatarController) return LogError("NO AVATAR CONTROLLER IN CAMERA TRANSFER");
  const std::string_view wanted = avatarController->cameraFile;
  const std::string_view id = wanted == kNoCamera ? defaultCameraController : wanted;
  LogDebug("DESIRED CAMERA CONTROLLER {}", id);
  HandOver(GetControllerByName(id), avatarController);
  if (!activeCameraController) LogError("NO ACTIVE CAMERA CONTROLLER FOUND ");
}

void zvAvatarCameraManager::HandOver(Ref<zvAvatarCameraController> next,
                                     const Ref<zvAvatarController>& avatarController) {
  const auto previous = std::exchange(activeCameraController, next);
  // The zone is set on the active controller; the next one gets its own in the coming late update.
  if (previous) previous->cameraZoneOverride = nullptr;
  if (!next) return;
  // The sync precedes activation because `Activate` may turn yaw and pitch to a target, which a
  // later sync would overwrite.
  if (previous) next->SyncInput(previous->input);
  next->Activate(avatarController);
}

void zvAvatarCameraManager::ActivateCamera(const Ref<zvPlayer>& player) {
  if (activeCameraController) activeCameraController->SetPlayer(player);
}

void zvAvatarCameraManager::ForgetCamera() {
  if (activeCameraController) activeCameraController->Deactivate();
  // With the name reset, asking for the same camera again passes the check in
  // `SetActiveController`. The controller itself is still held, so its view can be handed on.
  activeControllerName = kNoCamera;
}

void zvAvatarCameraManager::ProcessInput(const Ref<zvPlayer>& player) {
  if (activeCameraController) activeCameraController->ProcessInput(player);
}

void zvAvatarCameraManager::ProcessPhysics() {
  if (activeCameraController) activeCameraController->ProcessPhysics();
}

void zvAvatarCameraManager::ProcessLateUpdate() {
  if (!activeCameraController) return;
  // Comes first so that the controller follows this frame's zone and not the last one's.
  UpdateZoneOverride();
  activeCameraController->ProcessLateUpdate();
}

void zvAvatarCameraManager::UpdateZoneOverride() {
  const Ref<zvAvatar> owner = avatar();
  const auto zone =
      owner && owner->isControlledByPlayer ? zvCameraZoneManager::GetOverrideCameraZoneForAvatar(owner) : nullptr;
  activeCameraController->cameraZoneOverride = zone;
  const bool wasOveridden = std::exchange(_overidden, static_cast<bool>(zone));
  // Runs on entering from outside, not on passing from one zone to another. The null keeps the
  // view from turning to a target.
  if (_overidden && !wasOveridden) activeCameraController->Activate(nullptr);
  // The zone's own camera lends the view: its grip is in use for as long as the player stands in the zone, so what
  // listens to that grip, such as a layer activator, acts for this player.
  const Ref<zvCameraZone> previous = std::exchange(_overrideZone, zone);
  if (previous == zone || !owner || !owner->player()) return;
  const Ref<zvUICamera> interface = zvUICameraManager::PlayerUICamera(owner->player());
  const auto gripOf = [](const Ref<zvCameraZone>& of) {
    return of && of->cameraController ? of->cameraController->grip() : nullptr;
  };
  // On a passage between zones the old grip is let go before the new one is taken.
  if (const Ref<zvCameraGrip> left = gripOf(previous)) left->OnGripDeactivated(interface);
  if (const Ref<zvCameraGrip> entered = gripOf(zone)) entered->OnGripActivated(interface);
}

}  // namespace game
