#pragma once

#include "game/core/objects/lod.h"
#include "game/core/objects/vehicle_system.h"
#include "game/prelude.h"

namespace game {

/// The state that a vehicle takes at one level of detail.
struct zvLODParkingAction {
  ZV_STRUCT(zvLODParkingAction);

  int level = 0;
  zvVehicleActiveState vehicleActiveState = zvVehicleActiveState::NONE;
};

/// Parks and activates a vehicle by its level of detail.
class zvLODParking : public zvLOD {
  ZV_TYPE(zvLODParking, zvLOD);

 public:
  List<zvLODParkingAction> actions;  ///< Of several for one level, the last counts.

 protected:
  void ProcessLODChange(int level) override;
};

}  // namespace game
