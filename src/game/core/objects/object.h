#pragma once

#include "game/prelude.h"

namespace game {

/// A thing in the world.
// TODO(objects): only declared.
class zvObject : public Component {
  ZV_TYPE(zvObject, Component);

 public:
  void ForceInit() {}
  void Destroy() {}
};

}  // namespace game
