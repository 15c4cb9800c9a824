/*
 * Sets a vehicle's active state from a table keyed by level of detail.
 */
#include "game/core/objects/lod_parking.h"

#include "game/core/objects/object.h"

namespace game {

ZV_DESCRIBE(zvLODParkingAction, "zvSystem") { ZV_FIELDS(level, vehicleActiveState); }

ZV_DESCRIBE(zvLODParking, "zvSystem") { ZV_FIELDS(actions); }

void zvLODParking::ProcessLODChange(int level) {
  if (!obj->IsVehicle()) return;
  // Starting from the present state means that a level without an entry leaves the vehicle as it
  // is.
  zvVehicleActiveState state = obj->vehicleSystem->activeState();
  for (const zvLODParkingAction& action : actions) {
    if (action.level == level) state = action.vehicleActiveState;
  }
  obj->vehicleSystem->SetActiveState(state);
}

}  // namespace game
