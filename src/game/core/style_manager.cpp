/*
 * Registers the style entry base with its id field.
 */
#include "game/core/style_manager.h"

namespace game {

ZV_DESCRIBE(zvStyleEntry, "zvSystem") { ZV_FIELDS(id); }

}  // namespace game
