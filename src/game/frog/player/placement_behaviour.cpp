#include "game/frog/player/placement_behaviour.h"

namespace game {

ZV_DESCRIBE(zvPlacementBehaviour, "") {}

}  // namespace game
