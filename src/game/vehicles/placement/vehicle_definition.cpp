/*
 * Sets off a wreck's explosion and marks its parts for removal, and tells from the driving seat
 * whether a vehicle is driven and by whom.
 */
#include "game/vehicles/placement/vehicle_definition.h"

#include "engine/physics/rigid_body.h"
#include "game/frog/player/frog_placement.h"
#include "game/mechanics/physics/auto_destroy.h"

namespace game {

ZV_DESCRIBE(zvExplodingCar, "zvVehicleV2") { ZV_FIELDS(explosion, body, wheels, explosionPos); }

ZV_DESCRIBE(zvVehicleDefinition, "zvVehicleV2") {
  ZV_FIELDS(vehicleType, category, drivingSeat);
  ZV_OPERATIONS(IsDriven, GetDriver);
}

void zvExplodingCar::Created() {
  if (explosion && explosionPos) Instantiate(explosion, explosionPos->Position(), explosionPos->Rotation());
  // The component goes onto the object that owns the rigid body, which need not be this one.
  if (body) body->Owner()->Add<zvAutoDestroy>();
  for (const auto& wheel : wheels) {
    if (wheel) wheel->Owner()->Add<zvAutoDestroy>();
  }
}

bool zvVehicleDefinition::IsDriven() const { return drivingSeat && drivingSeat->occupied; }

// Going through IsDriven keeps an empty `drivingSeat` from being followed.
Ref<zvFrogPlayer> zvVehicleDefinition::GetDriver() const {
  return IsDriven() ? drivingSeat->GetFrogPlayer() : nullptr;
}

}  // namespace game
