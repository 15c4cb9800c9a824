/*
 * Registers zvBalloonFixing under "zvPhysics" without listing fields or operations.
 */
#include "game/mechanics/physics/balloon_fixing.h"

namespace game {

ZV_DESCRIBE(zvBalloonFixing, "zvPhysics") {}

}  // namespace game
