#include "game/npc/bots/bot_manager.h"

namespace game {

ZV_DESCRIBE(zvBotManager, "zvMEDS") {}

}  // namespace game
