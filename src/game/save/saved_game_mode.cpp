#include "game/save/saved_game_mode.h"

namespace game {

ZV_DESCRIBE(zvSavedGameMode, "") {}

}  // namespace game
