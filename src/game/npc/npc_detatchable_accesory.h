#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// An accessory that falls off a frog as a loose object when the frog collapses. Does nothing yet.
// TODO(NPC managers): the accessory itself; only the detaching is declared.
class zvNPCDetatchableAccesory : public Component {
  ZV_TYPE(zvNPCDetatchableAccesory, Component);

 public:
  void DetatchObject() { LogNotBuilt("zvNPCDetatchableAccesory.DetatchObject"); }
};

}  // namespace game
