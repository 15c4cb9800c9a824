#include "game/avatar/detection/avatar_detection.h"

namespace game {

ZV_DESCRIBE(zvAvatarDetection, "") {}

}  // namespace game
