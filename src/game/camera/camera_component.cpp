#include "game/camera/camera_component.h"

namespace game {

ZV_DESCRIBE(zvCameraComponent, "") {}

}  // namespace game
