#include "game/npc/npc_territory.h"

namespace game {

ZV_DESCRIBE(zvNPCTerritory, "") {}

}  // namespace game
