/*
 * Registers the floor pad's type together with its one field.
 */
#include "game/mechanics/floor_pad_switch.h"

namespace game {

ZV_DESCRIBE(zvFloorPadSwitch, "zvPhysicsV2") { ZV_FIELDS(isGunSwitch); }

}  // namespace game
