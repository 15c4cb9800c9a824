#pragma once

#include "game/prelude.h"

namespace game {

/// The root of a frog of the older kind. Does nothing yet.
class zvFrogPlayer : public Component {
  // TODO(older frogs): the frog itself.
  ZV_TYPE(zvFrogPlayer, Component);
};

}  // namespace game
