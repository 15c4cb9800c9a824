#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvPlayer, "") {}

}  // namespace game
