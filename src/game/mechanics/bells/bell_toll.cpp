/*
 * Registers the bell component with its toll event as a field.
 */
#include "game/mechanics/bells/bell_toll.h"

namespace game {

ZV_DESCRIBE(zvBellToll, "zvMechanics") { ZV_FIELDS(OnBellToll); }

}  // namespace game
