#include "game/vehicles/aircraft/rotor_zones.h"

#include "game/core/not_built.h"

namespace game {

ZV_DESCRIBE(zvRotorZone, "zvVehicles") { ZV_OPERATIONS(BreakBlades); }
ZV_DESCRIBE(zvAirPlaneRotorZone, "zvVehicles") { ZV_FIELDS(propeller); }
ZV_DESCRIBE(zvHeliRotorZone, "zvVehicles") {}
ZV_DESCRIBE(zvDroneRotorZone, "zvVehicles") {}
ZV_DESCRIBE(zvHelicopterSystem, "zvVehicles") { ZV_FIELDS(mainRotor); }
ZV_DESCRIBE(zvDroneRotor, "zvVehicles") { ZV_FIELDS(broken); }

void zvDroneRotor::UpdateRotor(float /*rate*/, const zvFlyingInput& /*input*/) {
  LogNotBuilt("zvDroneRotor.UpdateRotor");
}

}  // namespace game
