#include "game/ui/ui_camera_manager.h"

namespace game {

ZV_DESCRIBE(zvUICameraManager, "") {}

}  // namespace game
