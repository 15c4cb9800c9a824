#include "game/props/avatar_prop_manager.h"

namespace game {

ZV_DESCRIBE(zvAvatarPropManager, "") {}

}  // namespace game
