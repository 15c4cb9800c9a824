#include "game/environment/effects/grinder.h"

namespace game {

ZV_DESCRIBE(zvGrinder, "") {}

}  // namespace game
