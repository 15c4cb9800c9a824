/*
 * Describes the shark controller component without listing fields or operations.
 */
#include "game/npc/sharks/shark_controller.h"

namespace game {

ZV_DESCRIBE(zvSharkController, "zvNPC") {}

}  // namespace game
