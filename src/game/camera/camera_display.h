#pragma once

#include "game/prelude.h"

namespace game {

/// One view of the world on the screen.
// TODO(camera): only declared.
class zvCameraDisplay : public Component {
  ZV_TYPE(zvCameraDisplay, Component);

 public:
  Ref<Camera> GetCamera() { return nullptr; }
  bool RenderingEnabled() { return false; }
};

}  // namespace game
