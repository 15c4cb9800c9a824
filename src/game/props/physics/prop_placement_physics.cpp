#include "game/props/physics/prop_placement_physics.h"

namespace game {

ZV_DESCRIBE(zvPropPlacementPhysics, "zvProps") {}

}  // namespace game
