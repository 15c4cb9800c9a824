/*
 * Registers the switch, listing its starting state but not its events.
 */
#include "game/mechanics/switch.h"

namespace game {

ZV_DESCRIBE(zvSwitch, "zvMechanics") { ZV_FIELDS(initialState); }

}  // namespace game
