#pragma once

#include "game/prelude.h"

namespace game {

/// The hand sensors of an older frog. Does nothing yet.
// TODO(older frogs): the sensors themselves; only the type is declared.
class zvFrogHandScanner : public Component {
  ZV_TYPE(zvFrogHandScanner, Component);
};

}  // namespace game
