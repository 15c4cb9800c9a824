/*
 * Describes both components under "QVX", with no fields listed.
 */
#include "game/vehicles/cars/vehicle_damage.h"

namespace game {

ZV_DESCRIBE(VehicleDamage, "QVX") {}
ZV_DESCRIBE(VehicleController, "QVX") {}

}  // namespace game
