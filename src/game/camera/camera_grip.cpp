#include "game/camera/camera_grip.h"

namespace game {

ZV_DESCRIBE(zvCameraGrip, "") {}

}  // namespace game
