#pragma once

#include "game/prelude.h"

namespace game {

/// A flame burning on something. Does nothing yet.
// TODO(fire): the flame itself; putting a burning thing out finds it by its class.
class zvFireObject : public Component {
  ZV_TYPE(zvFireObject, Component);
};

}  // namespace game
