/*
 * Ties interface layers to a camera grip: while enabled, an activator listens to the grip's two
 * events. On activation the base may block the layers already there, then a derived kind opens its
 * own with data for the player. On deactivation the base removes the same ids, so addLayers should
 * not change in between.
 */
#include "game/ui/ui_layer_activator.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/faps_desk_avatar_controller.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_grip.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_layer_data.h"

namespace game {

namespace {

Ref<zvFAPSDeskAvatarController> DeskOf(const Ref<zvPlayer>& player) {
  if (!player || !player->avatar || !player->avatar->controllerManager()) return nullptr;
  const Ref<zvAvatarController> controller = player->avatar->controllerManager()->activeController;
  if (!controller) return nullptr;
  LogDebug(">>>>>FAPS Avatar controller {}", controller->GetType().FullName());
  // Compares the exact type, so a controller derived from the desk controller gives no desk.
  const bool isDesk = &controller->GetType() == &zvFAPSDeskAvatarController::StaticType();
  return isDesk ? controller.As<zvFAPSDeskAvatarController>() : nullptr;
}

}  // namespace

ZV_DESCRIBE(zvUILayerActivator, "zvCamera.ui") { ZV_FIELDS(parentGrip, addLayers, blockUILayers); }

void zvUILayerActivator::Enabled() {
  // The grip found is kept, so that Disabled unsubscribes from the same one.
  if (!parentGrip) parentGrip = Get<zvCameraGrip>();
  if (!parentGrip) return;
  parentGrip->OnGripActivated.Add(this, &Self::GripActivated);
  parentGrip->OnGripDeactivated.Add(this, &Self::GripDeactivated);
}

void zvUILayerActivator::Disabled() {
  if (!parentGrip) return;
  parentGrip->OnGripActivated.Remove(this, &Self::GripActivated);
  parentGrip->OnGripDeactivated.Remove(this, &Self::GripDeactivated);
}

Ref<zvPlayer> zvUILayerActivator::player() const {
  const Ref<zvCameraComponent> component = Get<zvCameraComponent>();
  const Ref<zvPlayer> own = component ? component->GetPlayer() : nullptr;
  return own ? own : zvPlayerManagement::GetUniversalPlayer();
}

void zvUILayerActivator::GripActivated(const Ref<zvUICamera>& camera) {
  // Runs when the grip is activated, before derived kinds open anything.
  if (camera && blockUILayers) camera->BlockUILayers();
}

void zvUILayerActivator::GripDeactivated(const Ref<zvUICamera>& camera) {
  if (!camera) return;
  for (const std::string& id : addLayers) camera->RemoveUILayer(id);
}

ZV_DESCRIBE(zvGripUILayerActivator, "zvCamera.ui") {}

void zvGripUILayerActivator::GripActivated(const Ref<zvUICamera>& camera) {
  // The base goes first: blocking after the loop could hide the layers just opened.
  Base::GripActivated(camera);
  if (!camera) return;
  for (const std::string& id : addLayers) {
    LogDebug("update layer ::{}", id);
    camera->UpdateUILayer(id, MakeLayerData(player()));
  }
}

ZV_DESCRIBE(zvUIFAPSLayerActivator, "zvCamera.ui") {}

void zvUIFAPSLayerActivator::GripActivated(const Ref<zvUICamera>& camera) {
  Base::GripActivated(camera);
  if (!camera) return;
  for (const std::string& id : addLayers) {
    const auto data = MakeLayerData<zvUIFAPSLayerData>(player());
    // Empty when the player is not at a desk; the layer is opened even then, so it must cope
    // without one.
    data->FAPSDeskAvatarController = DeskOf(data->player);
    LogDebug("FAPS LAYER ACTIVATED ::{}", id);
    camera->UpdateUILayer(id, data);
  }
}

}  // namespace game
