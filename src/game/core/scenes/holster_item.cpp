/*
 * Describes the one field, the prefab; there is no behaviour.
 */
#include "game/core/scenes/holster_item.h"

namespace game {

ZV_DESCRIBE(zvHolsterItem, "") { ZV_FIELDS(replacementPrefab); }

}  // namespace game
