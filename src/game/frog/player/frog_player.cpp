#include "game/frog/frog_player.h"

namespace game {

ZV_DESCRIBE(zvFrogPlayer, "zvCharacter") {}

}  // namespace game
