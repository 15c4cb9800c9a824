#include "game/vehicles/placement/sled_trigger.h"

#include "game/frog/player/placement_behaviour.h"

namespace game {

ZV_DESCRIBE(zvSledTrigger, "zvVehicleV2") { ZV_FIELDS(playerPlacement); }

void zvSledTrigger::TriggerBegan(const Ref<Collider>& other) {
  // The whole release, so that the sled's controllers let go of the player's input too.
  if (other && playerPlacement && playerPlacement->occupied) playerPlacement->Release();
}

}  // namespace game
