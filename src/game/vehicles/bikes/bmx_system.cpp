/*
 * Describes the two bike components to the engine, with no fields listed.
 */
#include "game/vehicles/bikes/bmx_system.h"

namespace game {

ZV_DESCRIBE(zvBMXDamage, "zvVehicles") {}
ZV_DESCRIBE(zvBMXSystem, "zvVehicles") {}

}  // namespace game
