#include "engine/physics/ship_controller.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(ShipEngine, "") { ZV_FIELDS(currentThrust); }
ZV_DESCRIBE(ShipController, "") { ZV_FIELDS(engines); }

}  // namespace engine
