#include "game/avatar/entities/playable_avatar_world_location.h"

namespace game {

ZV_DESCRIBE(zvPlayableAvatarWorldLocation, "") {}

}  // namespace game
