#include "game/mechanics/physics/physics_body_manager.h"

namespace game {

ZV_DESCRIBE(zvPhysicsZoneActivator, "zvPhysics") {}

}  // namespace game
