#include "game/camera/camera_display.h"

namespace game {

ZV_DESCRIBE(zvCameraDisplay, "") {}

}  // namespace game
