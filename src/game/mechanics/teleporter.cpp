/*
 * Registers the teleporter, with no fields or operations of its own.
 */
#include "game/mechanics/teleporter.h"

namespace game {

ZV_DESCRIBE(zvTeleporter, "zvMechanics") {}

}  // namespace game
