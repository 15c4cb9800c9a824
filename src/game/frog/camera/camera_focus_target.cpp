#include "game/frog/camera/camera_focus_target.h"

namespace game {

ZV_DESCRIBE(zvCameraFocusTarget, "zvCamera") {}

}  // namespace game
