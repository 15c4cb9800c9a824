/*
 * Describes the detachable accessory component without listing fields or operations for it.
 */
#include "game/npc/npc_detatchable_accesory.h"

namespace game {

ZV_DESCRIBE(zvNPCDetatchableAccesory, "") {}

}  // namespace game
