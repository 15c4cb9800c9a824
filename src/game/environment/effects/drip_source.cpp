#include "game/environment/effects/drip_source.h"

namespace game {

ZV_DESCRIBE(zvDripSource, "zvEffects") {}

}  // namespace game
