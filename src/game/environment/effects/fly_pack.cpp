#include "game/environment/effects/fly_pack.h"

namespace game {

ZV_DESCRIBE(zvFlyPack, "zvEffects") {}

}  // namespace game
