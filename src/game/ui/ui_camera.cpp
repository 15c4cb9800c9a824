#include "game/ui/ui_camera.h"

namespace game {

ZV_DESCRIBE(zvUICamera, "") {}

}  // namespace game
