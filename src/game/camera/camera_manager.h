#pragma once

#include "game/prelude.h"

namespace game {

/// Shares the screen among the players' cameras.
// TODO(camera): only declared.
class zvCameraManager {
 public:
  static void SetCameraManagerEnabled(bool /*enabled*/) {}
};

}  // namespace game
