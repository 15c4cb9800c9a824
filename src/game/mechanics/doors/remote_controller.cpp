/*
 * Passes the holder's input on to the drone that the remote refers to, and drops it when no drone
 * is set.
 */
#include "game/mechanics/doors/remote_controller.h"

#include "game/vehicles/systems/flying_vehicle.h"

namespace game {

ZV_DESCRIBE(zvRemoteController, "zvMechanics") {}
ZV_DESCRIBE(zvDroneFantomRemoteController, "zvMechanics") { ZV_FIELDS(flyingVehicle); }

void zvDroneFantomRemoteController::ProcessInput(const Ref<zvPlayer>& player) {
  if (flyingVehicle) flyingVehicle->ProcessInput(player);
}

}  // namespace game
