#include "game/environment/effects/fart_spawner.h"

namespace game {

ZV_DESCRIBE(zvFartSpawner, "") {}

}  // namespace game
