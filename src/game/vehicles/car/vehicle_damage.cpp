#include "game/vehicles/car/vehicle_damage.h"

namespace game {

ZV_DESCRIBE(VehicleDamage, "QVX") {}

}  // namespace game
