#pragma once

#include "game/avatar/avatar_manager.h"
#include "game/prelude.h"

namespace game {

/// Switches an avatar between its controllers.
// TODO(avatar): only declared.
class zvAvatarControllerManager : public zvAvatarManager {
  ZV_TYPE(zvAvatarControllerManager, zvAvatarManager);
};

}  // namespace game
