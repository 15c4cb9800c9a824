#include "game/environment/water/water_interface.h"

namespace game {

ZV_DESCRIBE(zvWaterInterface, "zvEnvironment") {}

}  // namespace game
