#include "game/npc/bots/location_provider.h"

namespace game {

ZV_DESCRIBE(zvLocationProvider, "") {}

}  // namespace game
