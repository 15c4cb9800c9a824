#include "game/vehicles/aircraft/rotor_zones.h"

namespace game {

ZV_DESCRIBE(zvRotorZone, "zvVehicles") { ZV_OPERATIONS(BreakBlades); }
ZV_DESCRIBE(zvAirPlaneRotorZone, "zvVehicles") { ZV_FIELDS(propeller); }
ZV_DESCRIBE(zvHeliRotorZone, "zvVehicles") {}
ZV_DESCRIBE(zvDroneRotorZone, "zvVehicles") {}
ZV_DESCRIBE(zvHelicopterSystem, "zvVehicles") { ZV_FIELDS(mainRotor); }
ZV_DESCRIBE(zvFantomDroneVehicle, "zvVehicles") { ZV_FIELDS(rotors); }

}  // namespace game
