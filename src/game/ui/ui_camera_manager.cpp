/*
 * Makes the interface cameras on demand, and in each late frame switches the mouse on or off. A
 * request first looks for a stored camera; if there is none, MakeUICamera builds and places one,
 * and the getter that asked stores it. Layers are then opened on that camera by id, with data made
 * for a player, which for system screens is the universal one. Touches are activated on the system
 * camera and for players who use screen interaction, and only such players' layers can ask for the
 * mouse.
 */
#include "game/ui/ui_camera_manager.h"

#include "engine/render/camera.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/ui/pixels/pixel_organizor.h"
#include "game/ui/ui_camera_layer.h"
#include "game/ui/ui_display.h"
#include "game/ui/ui_interactive_camera.h"

namespace game {

namespace {

void ActivateTouches(const zvUICamera& camera) {
  if (const auto interactive = camera.GetInteractiveCamera()) interactive->Activate();
}

}  // namespace

ZV_DESCRIBE(zvUICameraManager, "zvCamera.ui") {
  ZV_FIELDS(defaultPlayerMenuType, uiCameraLayerData, defaultNoPlayerUI, cameraDisplacementValue, UICameraPrefab);
  ZV_OPERATIONS(OpenSystemScreen, HideSystemScreen, OpenDefaultNoPlayerScreen);
}

Ref<zvUICamera> zvUICameraManager::SystemUICamera() {
  const auto manager = Instance();
  if (manager->_systemUICamera) return manager->_systemUICamera;

  const Ref<zvUICamera> camera = manager->MakeUICamera();
  // Stored before touches are activated, so that a request made meanwhile gets this camera and not
  // a second one. Later calls return above, which also means that the depth is raised only once.
  manager->_systemUICamera = camera;
  ActivateTouches(*camera);
  // The system's screens lie over those of the players, whichever camera was made first.
  if (camera->cam()) camera->cam()->depth += 1;
  return camera;
}

Ref<zvUICamera> zvUICameraManager::PlayerUICamera(const Ref<zvPlayer>& player) {
  if (!player) return nullptr;
  const auto manager = Instance();
  // A stored camera is returned as it is. Screen interaction is looked at only when the camera is
  // made, so a later change of it does not activate touches here.
  if (const Ref<zvUICamera> present = manager->_playerUICameras.Get(player)) return present;

  const Ref<zvUICamera> camera = manager->MakeUICamera();
  manager->_playerUICameras.Set(player, camera);
  if (player->UseScreenInteraction()) ActivateTouches(*camera);
  return camera;
}

// A player without a camera is passed over. After a removal, the next PlayerUICamera call for the
// same player builds a new camera.
void zvUICameraManager::RemoveUICamera(const Ref<zvPlayer>& player) {
  auto& cameras = Instance()->_playerUICameras;
  const Ref<zvUICamera> camera = cameras.Get(player);
  if (!camera) return;
  camera->Remove();
  cameras.Remove(player);
}

void zvUICameraManager::DeactivateAll() {
  const auto manager = Instance();
  // Reads the stored reference, since SystemUICamera would build a missing camera just to switch
  // it off.
  if (manager->_systemUICamera) manager->_systemUICamera->Deactivate();
  for (const auto& [player, camera] : manager->_playerUICameras) {
    if (camera) camera->Deactivate();
  }
}

Ref<zvUIInteractiveCamera> zvUICameraManager::PlayerUIInteractiveCamera(const Ref<zvPlayer>& player) {
  if (!player) return nullptr;
  const Ref<zvCameraComponent> component = zvCameraManager::GetCameraComponentToPlayer(player);
  return component ? component->Get<zvUIInteractiveCamera>() : nullptr;
}

Ref<zvUIInteractiveCamera> zvUICameraManager::ArenaUIInteractiveCamera() {
  const Ref<zvCameraComponent> component = zvCameraManager::GetArenaCameraComponent();
  // For the arena the component is looked up on the lead camera, not on the camera component as
  // for a player.
  const Ref<Camera> lead = component ? component->GetLeadCamera() : nullptr;
  return lead ? lead->Get<zvUIInteractiveCamera>() : nullptr;
}

void zvUICameraManager::OpenSystemScreen(std::string_view layerId) {
  SystemUICamera()->UpdateUILayer(layerId, MakeLayerData(zvPlayerManagement::GetUniversalPlayer()));
}

void zvUICameraManager::HideSystemScreen(std::string_view layerId) {
  const Ref<zvUICamera> camera = SystemUICamera();
  if (camera->IsRenderingLayer(layerId)) camera->RemoveUILayer(layerId);
}

Ref<zvUICameraLayer> zvUICameraManager::CreateUILayer(std::string_view layerId) {
  LogDebug("UI CAMERA LAYER {}", layerId);
  const Ref<zvUICameraLayerData> table = Instance()->uiCameraLayerData;
  return table ? table->GetUILayerResource(layerId) : nullptr;
}

void zvUICameraManager::LateFrame() {
  // Comes before the check below, so that news about saving does not wait for the player
  // management to be found.
  zvUIDisplay::ShowStorageNews();
  if (!zvPlayerManagement::IsFound()) return;
  if (IsPointerNeeded()) {
    zvPlayerManagement::EnableMouse();
  } else {
    zvPlayerManagement::DisableMouse();
  }
}

bool zvUICameraManager::IsPointerNeeded() const {
  // A board painted with the mouse needs a pointer that moves over it.
  if (zvPixelOrganizor::AnyPicking()) return true;
  if (_systemUICamera && _systemUICamera->RequireMouseInput()) return true;
  for (const auto& [player, camera] : _playerUICameras) {
    // A camera that is switched off keeps its layers, so it must be enabled for them to count.
    const bool counts = player && player->UseScreenInteraction() && camera && camera->IsEnabled();
    if (counts && camera->RequireMouseInput()) return true;
  }
  return false;
}

Ref<zvUICamera> zvUICameraManager::MakeUICamera() {
  const Ref<SceneObject> object =
      UICameraPrefab ? Instantiate(UICameraPrefab, Vec3(0), kIdentity) : SceneObject::Create("interface camera");
  PositionUICamera(object);
  // The prefab may carry the component on a child object. If it has none, or there is no prefab,
  // one is added to the root.
  const Ref<zvUICamera> camera = object->GetInChildren<zvUICamera>();
  return camera ? camera : object->Add<zvUICamera>();
}

void zvUICameraManager::PositionUICamera(const Ref<SceneObject>& object) {
  // With a displacement of 100 the cameras stand at x = 0, 100, 200. The count never goes down, so
  // if the second is removed, the next still goes to 300 and cannot land on a camera in use.
  object->SetPosition({cameraDisplacementValue * static_cast<float>(_positionedCameras++), 0, 0});
}

}  // namespace game
