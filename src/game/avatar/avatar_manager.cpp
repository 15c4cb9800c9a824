#include "game/avatar/avatar_manager.h"

#include "game/avatar/avatar.h"

namespace game {

ZV_DESCRIBE(zvAvatarManager, "zvIPACS") {}

Ref<zvAvatar> zvAvatarManager::avatar() { return GetOrAdd<zvAvatar>(); }

}  // namespace game
