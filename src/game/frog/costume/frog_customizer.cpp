#include "game/frog/costume/frog_customizer.h"

namespace game {

ZV_DESCRIBE(FrogScales, "") {}

ZV_DESCRIBE(zvFrogCustomizer, "zvCostume") {}

}  // namespace game
