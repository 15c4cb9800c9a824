#include "game/avatar/controllers/avatar_collision_detection.h"

namespace game {

ZV_DESCRIBE(zvAvatarCollisionDetection, "zvIPACS") {}

}  // namespace game
