#include "game/vehicles/placement/sled_trigger.h"

#include "game/frog/player/placement_behaviour.h"

namespace game {

ZV_DESCRIBE(zvSledTrigger, "zvVehicleV2") { ZV_FIELDS(playerPlacement); }

void zvSledTrigger::TriggerBegan(const Ref<Collider>& other) {
  if (other && playerPlacement && playerPlacement->occupied) playerPlacement->ReleaseHold();
}

}  // namespace game
