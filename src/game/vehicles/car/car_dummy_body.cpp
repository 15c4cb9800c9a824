/*
 * Describes the parked car's component, listing truckID as its field.
 */
#include "game/vehicles/car/car_dummy_body.h"

namespace game {

ZV_DESCRIBE(zvCarDummyBody, "zvVehicle") { ZV_FIELDS(truckID); }

}  // namespace game
