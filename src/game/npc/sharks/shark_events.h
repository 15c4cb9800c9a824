#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// What a shark's limbs hear of the world. Does nothing yet.
// TODO(sharks): the shark's events; only the toilet's preparation is declared.
class zvSharkEvents : public Component {
  ZV_TYPE(zvSharkEvents, Component);

 public:
  /// Gives every limb of the shark a toilet object that passes its flush on to the shark.
  void AddMystery() { LogNotBuilt("zvSharkEvents.AddMystery"); }
};

}  // namespace game
