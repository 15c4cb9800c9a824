#pragma once

#include "game/prelude.h"

namespace game {

/// A bell that the town hears when it is rung.
// TODO(mechanics): ringing it; so far it only tells who listens.
class zvBellToll : public Component {
  ZV_TYPE(zvBellToll, Component);

 public:
  Event<> OnBellToll;
};

}  // namespace game
