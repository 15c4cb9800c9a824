#include "game/avatar/entities/avatar_entity.h"

namespace game {

ZV_DESCRIBE(zvAvatarEntity, "") {}

}  // namespace game
