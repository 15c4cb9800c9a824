#pragma once

#include "game/prelude.h"

namespace game {

/// A volume that kills whoever enters it while it is live.
// TODO(death trigger): the killing.
class zvDeathTrigger : public Component {
  ZV_TYPE(zvDeathTrigger, Component);

 public:
  bool isLive = true;
};

}  // namespace game
