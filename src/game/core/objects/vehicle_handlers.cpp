/*
 * Registers the vehicle kinds, which differ mainly in the small overrides of their classes:
 * whether seats drive the state, and how high the core lies. The biplane alone replaces the core
 * calculation itself.
 */
#include "game/core/objects/vehicle_handlers.h"

namespace game {

ZV_DESCRIBE(zvBiPlaneObjectHandler, "zvSystem") { ZV_FIELDS(corePosition); }
ZV_DESCRIBE(zvBMXObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvMopedObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvCarObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvHellBuggyObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvLunarRoverObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvMobilityObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvVrogObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvDingyObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvDroneObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvHelicopterObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvJetSkiObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvMotorboatObjectHandler, "zvSystem") {}
ZV_DESCRIBE(zvTrainObjectHandler, "zvSystem") {}

Vec3 zvBiPlaneObjectHandler::GetCorePosition() {
  // Without a marker the base answers with the position of vehicleBody, as this class leaves
  // CoreHeight at 0.
  return corePosition ? corePosition->Position() : Base::GetCorePosition();
}

}  // namespace game
