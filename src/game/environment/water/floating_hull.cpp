#include "game/environment/water/floating_hull.h"

namespace game {

ZV_DESCRIBE(FloatingHull, "") {}

}  // namespace game
