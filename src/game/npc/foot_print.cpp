/*
 * Describes the footprint component, with `footTransform` as its one listed field.
 */
#include "game/npc/foot_print.h"

namespace game {

ZV_DESCRIBE(zvFootPrint, "zvNPC") { ZV_FIELDS(footTransform); }

}  // namespace game
