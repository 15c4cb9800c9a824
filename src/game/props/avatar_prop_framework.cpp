#include "game/props/avatar_prop_framework.h"

namespace game {

ZV_DESCRIBE(zvAvatarPropFramework, "") {}

}  // namespace game
