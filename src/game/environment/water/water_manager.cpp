#include "game/environment/water/water_manager.h"

namespace game {

ZV_DESCRIBE(zvWaterManager, "") {}

}  // namespace game
