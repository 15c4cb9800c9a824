#include "game/props/carried/frog_carried_item.h"

#include "game/frog/player/frog_player.h"

namespace game {

ZV_DESCRIBE(zvFrogCarriedItem, "zvProps") {}

ZV_DESCRIBE(zvCarryItem, "zvProps") { ZV_FIELDS(itemStyle, holsteredPrefab, isFlamable, flame); }

ZV_DESCRIBE(zvControlledItem, "zvInteraction") {}

}  // namespace game
