#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/prelude.h"

namespace game {

/// The seat at the desk where items are picked. Does nothing of its own yet: it sits as any seat does.
// TODO(placing): only declared.
class zvFAPSDeskAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvFAPSDeskAvatarController, zvSeatedAvatarController);
};

}  // namespace game
