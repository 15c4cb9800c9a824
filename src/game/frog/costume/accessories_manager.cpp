#include "game/frog/costume/accessories_manager.h"

namespace game {

ZV_DESCRIBE(zvAccessoriesManager, "zvCostume") {}

}  // namespace game
