/*
 * Describes the shark's event component, with `AddMystery` as its one listed operation.
 */
#include "game/npc/sharks/shark_events.h"

namespace game {

ZV_DESCRIBE(zvSharkEvents, "zvNPC") { ZV_OPERATIONS(AddMystery); }

}  // namespace game
