#pragma once

#include "game/prelude.h"

namespace game {

/// Marks a lens flare, which cameras keep within their sight.
class zvFlareController : public Component {
  ZV_TYPE(zvFlareController, Component);
};

}  // namespace game
