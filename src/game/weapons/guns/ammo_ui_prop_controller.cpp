/*
 * Gathers the gun found on or below this object and its display info into layer data, which goes
 * to the current interface camera under this controller's layer.
 */
#include "game/weapons/guns/ammo_ui_prop_controller.h"

#include "game/ui/ui_camera.h"
#include "game/ui/ui_layer_data.h"
#include "game/weapons/guns/gun_system.h"

namespace game {

ZV_DESCRIBE(zvAmmoUIPropController, "zvWeapons") { ZV_FIELDS(ammoInfo); }

Ref<zvGunSystem> zvAmmoUIPropController::gunSystem() {
  if (!_gunSystem) _gunSystem = GetInChildren<zvGunSystem>();
  return _gunSystem;
}

void zvAmmoUIPropController::DisplayUI(const Ref<zvPlayer>& player) {
  const auto data = MakeLayerData<zvUIAmmoLayerData>(player);
  data->gunSystem = gunSystem();
  data->info = ammoInfo;
  // Without a current camera the data is dropped.
  if (currentUICamera) currentUICamera->UpdateUILayer(uiLayer, data);
}

}  // namespace game
