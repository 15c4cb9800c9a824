#include "game/vehicles/systems/ground_vehicle.h"

namespace game {

ZV_DESCRIBE(zvGroundVehicle, "zvVehicle") { ZV_FIELDS(steerInput, throttleInput); }

}  // namespace game
