#include "game/environment/effects/fire_object.h"

namespace game {

ZV_DESCRIBE(zvFireObject, "zvEffects") {}

}  // namespace game
