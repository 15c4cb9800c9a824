#include "game/vehicles/systems/lander_system.h"

namespace game {

ZV_DESCRIBE(zvLanderSystem, "zvVehicles") { ZV_FIELDS(volumeTarget); }

}  // namespace game
