#include "game/ui/elements/item_ui_display.h"

namespace game {

ZV_DESCRIBE(zvItemUIDisplay, "zvUI") {}

}  // namespace game
