/*
 * Describes the four request flags of the helium canister's input record.
 */
#include "game/props/controllers/helium_cannister_input.h"

namespace game {

ZV_DESCRIBE(zvHeliumCannisterInput, "zvProp") { ZV_FIELDS(add, remove, holstered, retarget); }

}  // namespace game
