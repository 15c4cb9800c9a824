/*
 * Describes the camera controller file and library types, without fields of their own.
 */
#include "game/camera/avatar/avatar_camera_library.h"

namespace game {

ZV_DESCRIBE(zvAvatarCameraControllerFile, "zvCamera") {}

ZV_DESCRIBE(zvAvatarCameraControllerLibrary, "zvCamera") {}

}  // namespace game
