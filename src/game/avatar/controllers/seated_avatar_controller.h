#pragma once

#include "game/avatar/controllers/avatar_controller.h"
#include "game/prelude.h"

namespace game {

/// A seat.
class zvSeatedAvatarController : public zvAvatarController {
  // TODO(avatar): the seat itself, which derives from zvAnimatedAvatarController.
  ZV_TYPE(zvSeatedAvatarController, zvAvatarController);

 public:
  bool occupied = false;

  bool available() override { return !occupied; }
};

}  // namespace game
