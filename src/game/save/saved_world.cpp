#include "game/save/saved_world.h"

namespace game {

ZV_DESCRIBE(zvSavedWorld, "") {}

}  // namespace game
