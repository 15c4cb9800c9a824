/*
 * Registers the alligator's controller and limb, with PrepareMagic as an operation.
 */
#include "game/npc/alligators/alligator.h"

namespace game {

ZV_DESCRIBE(zvAlligatorController, "zvNPC") { ZV_OPERATIONS(PrepareMagic); }
ZV_DESCRIBE(zvAlligatorLimb, "zvNPC") {}

}  // namespace game
