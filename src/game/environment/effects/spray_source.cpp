#include "game/environment/effects/spray_source.h"

namespace game {

ZV_DESCRIBE(zvSpraySource, "zvEffects") {}

}  // namespace game
