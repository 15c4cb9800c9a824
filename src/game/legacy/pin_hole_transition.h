#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// The shrinking circle through which a scene is left. Does nothing yet.
// TODO(pin-hole): the transition itself; only what a trigger starts is declared.
class zvPinHoleTransition : public Component {
  ZV_TYPE(zvPinHoleTransition, Component);

 public:
  void ActivateTransition() { LogNotBuilt("zvPinHoleTransition.ActivateTransition"); }
};

}  // namespace game
