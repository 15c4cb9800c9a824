#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// A frog's marker on the phone's world map. Does nothing yet.
// TODO(map tracking): the marker itself.
class zvFrogTrackingManager : public Component {
  ZV_TYPE(zvFrogTrackingManager, Component);

 public:
  int playerNum = 0;

  void init(int number) {
    LogNotBuilt("zvFrogTrackingManager.init");
    playerNum = number;
  }
};

}  // namespace game
