#include "game/frog/camera/follow_camera.h"

namespace game {

ZV_DESCRIBE(zvFollowCamera, "zvCamera") { ZV_FIELDS(scopeFactor); }

}  // namespace game
