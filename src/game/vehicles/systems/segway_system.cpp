#include "game/vehicles/systems/segway_system.h"

namespace game {

ZV_DESCRIBE(zvSegwaySystem, "zvVehicles") { ZV_FIELDS(engineVolume, enginePitch); }

}  // namespace game
