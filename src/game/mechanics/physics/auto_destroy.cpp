#include "game/mechanics/physics/auto_destroy.h"

namespace game {

ZV_DESCRIBE(zvAutoDestroy, "") {}

}  // namespace game
