#pragma once

#include "game/prelude.h"

namespace game {

/// A pose for a whole body.
// TODO(body): only declared.
class zvBodyPosition : public Component {
  ZV_TYPE(zvBodyPosition, Component);
};

}  // namespace game
