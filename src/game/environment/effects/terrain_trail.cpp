#include "game/environment/effects/terrain_trail.h"

namespace game {

ZV_DESCRIBE(zvTerrainTrail, "zvEffects") { ZV_FIELDS(target); }

}  // namespace game
