#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Where balloons are tied to a body. Does nothing yet.
// TODO(balloons): the fixing itself.
class zvBalloonFixing : public Component {
  ZV_TYPE(zvBalloonFixing, Component);

 public:
  bool HasConnectedBalloons() {
    LogNotBuilt("zvBalloonFixing.HasConnectedBalloons");
    return false;
  }
  void RemoveAllBalloons() { LogNotBuilt("zvBalloonFixing.RemoveAllBalloons"); }
};

}  // namespace game
