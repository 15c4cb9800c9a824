#include "game/npc/bots/perception_manager.h"

namespace game {

ZV_DESCRIBE(zvPerceptionLightBulb, "zvMEDS") {}

}  // namespace game
