/*
 * Opens a player's phone on a preset application by handing UI layer data, made for that player,
 * to the display.
 */
#include "game/phone/phone_counter.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/players/player.h"
#include "game/ui/ui_display.h"
#include "game/ui/ui_layer_data.h"

namespace game {

ZV_DESCRIBE(zvPhoneCounter, "zvDereruz.vPhone") {
  ZV_FIELDS(application);
  ZV_OPERATIONS(OpenFor);
}

void zvPhoneCounter::OpenFor(const Ref<zvAvatarControllerManager>& manager) {
  const Ref<zvAvatar> avatar = manager ? manager->avatar() : nullptr;
  const Ref<zvPlayer> player = avatar && avatar->isControlledByPlayer ? avatar->player() : nullptr;
  // An avatar that no player controls yields no player here, and a phone already open keeps its
  // current application.
  if (!player || zvUIDisplay::IsPhoneOpen(player)) return;
  const auto data = MakeLayerData<zvUIvOSLayerData>(player);
  data->application = application;
  zvUIDisplay::UpdateUIData(player, "phone", data);
}

}  // namespace game
