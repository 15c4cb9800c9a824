#include "game/mechanics/physics/flow_zone.h"

namespace game {

ZV_DESCRIBE(zvFlowZone, "zvPhysics") { ZV_FIELDS(startActive); }
ZV_DESCRIBE(zvFanController, "zvPhysics") {}

}  // namespace game
