#include "game/avatar/entities/avatar_entity_manager.h"

namespace game {

ZV_DESCRIBE(zvAvatarEntityManager, "") {}

}  // namespace game
