#include "game/environment/effects/fire_starter.h"

namespace game {

ZV_DESCRIBE(zvFireStarter, "zvEffects") { ZV_FIELDS(firePrefab); }

}  // namespace game
