#pragma once

#include "game/prelude.h"

namespace game {

/// A place that bots can be sent to.
// TODO(bots): only declared.
class zvLocationProvider : public Component {
  ZV_TYPE(zvLocationProvider, Component);
};

}  // namespace game
