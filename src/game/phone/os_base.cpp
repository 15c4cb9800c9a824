/*
 * Connects phone elements to the interface layer of their operating system and keeps the player
 * number matched to the active player, 0 for none.
 */
#include "game/phone/os_base.h"

#include "game/players/player.h"
#include "game/ui/ui_camera_layer.h"

namespace game {

ZV_DESCRIBE(zvOSBase, "zvDereruz") { ZV_FIELDS(osSystem); }

ZV_DESCRIBE(zvOSSystem, "zvDereruz") { ZV_FIELDS(playerNum); }

Ref<zvUICameraLayer> zvOSBase::GetCameraLayer() { return osSystem ? osSystem->Get<zvUICameraLayer>() : nullptr; }

void zvOSSystem::SetPlayer(const Ref<zvPlayer>& player) {
  activePlayer = player;
  SetPlayerNum(player ? player->identity : 0);
}

}  // namespace game
