#include "game/ui/ui_display.h"

namespace game {

ZV_DESCRIBE(zvUIDisplay, "") {}

}  // namespace game
