#include "game/frog/player/frog_placement.h"

namespace game {

ZV_DESCRIBE(ExitStyle, "") { ZV_FIELDS(exitPlacementStyle); }

ZV_DESCRIBE(zvFrogPlacement, "") { ZV_FIELDS(isEncased); }

}  // namespace game
