/*
 * Describes the townsfolk's light controller, with `Collapse` as its one listed operation.
 */
#include "game/npc/frogs/npc_light_controller.h"

namespace game {

ZV_DESCRIBE(zvNPCLightController, "zvNPC") { ZV_OPERATIONS(Collapse); }

}  // namespace game
