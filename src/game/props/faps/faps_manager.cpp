#include "game/props/faps/faps_manager.h"

namespace game {

ZV_DESCRIBE(zvFAPSManager, "") {}

}  // namespace game
