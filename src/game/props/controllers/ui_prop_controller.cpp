/*
 * Puts the configured layer on the holding player's interface camera when the prop is attached to
 * a hand, and takes it off on release or holstering. The camera found at attach is stored, so
 * RemoveUI needs neither the fixing nor the player.
 */
#include "game/props/controllers/ui_prop_controller.h"

#include "game/avatar/avatar.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/prop_fixing_asset.h"
#include "game/props/prop_item.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_layer_data.h"

namespace game {

ZV_DESCRIBE(zvUIPropController, "zvProps") { ZV_FIELDS(uiLayer); }

void zvUIPropController::OnAttachProp(const Ref<zvPropFixingAsset>& fixing) {
  zvPropController::OnAttachProp(fixing);
  if (uiLayer == kNoLayer) return;
  // An attach can also be to a holster, where a layer shown while the prop was in the hand has to
  // go.
  if (holstered()) return RemoveUI();
  if (!fixing || !fixing->propManager) return;
  const Ref<zvAvatar> avatar = fixing->propManager->avatar();
  if (!avatar || !avatar->isControlledByPlayer) return;
  const Ref<zvPlayer> player = avatar->player();
  currentUICamera = zvUICameraManager::PlayerUICamera(player);
  DisplayUI(player);
}

void zvUIPropController::DisplayUI(const Ref<zvPlayer>& player) {
  if (currentUICamera) currentUICamera->UpdateUILayer(uiLayer, MakeLayerData(player));
}

void zvUIPropController::RemoveUI() {
  if (uiLayer != kNoLayer && currentUICamera) currentUICamera->RemoveUILayer(uiLayer);
}

void zvUIPropController::OnReleaseProp() {
  zvPropController::OnReleaseProp();
  RemoveUI();
}

}  // namespace game
