#include "game/environment/effects/points_awarded.h"

namespace game {

ZV_DESCRIBE(zvPointsAwarded, "zvEnvironment") {}

}  // namespace game
