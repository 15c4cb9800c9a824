#include "game/wraps/wraps_manager.h"

namespace game {

ZV_DESCRIBE(zvWRAPSManager, "zvWRAPS") {}

}  // namespace game
