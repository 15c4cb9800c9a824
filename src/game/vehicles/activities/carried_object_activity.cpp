/*
 * Reports whether a player pressed the remote-activation action, answering false when the player
 * or its actions are empty.
 */
#include "game/vehicles/activities/carried_object_activity.h"

#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvCarriedObjectActivity, "zvVehicles") {}

bool zvCarriedObjectActivity::UpdateInteraction(const Ref<zvPlayer>& player) {
  return player && player->Actions && player->Actions->ActivateRemote.WasPressed();
}

}  // namespace game
