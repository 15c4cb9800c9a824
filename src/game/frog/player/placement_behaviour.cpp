#include "game/frog/placement_behaviour.h"

namespace game {

ZV_DESCRIBE(zvPlacementBehaviour, "") {}

}  // namespace game
