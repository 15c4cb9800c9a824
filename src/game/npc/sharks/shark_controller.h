#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// A shark that can hold a frog in its jaws. Does nothing yet.
// TODO(sharks): the shark itself.
class zvSharkController : public Component {
  ZV_TYPE(zvSharkController, Component);

 public:
  void ReleaseFrog() { LogNotBuilt("zvSharkController.ReleaseFrog"); }
};

}  // namespace game
