#pragma once

#include "game/players/player_actions.h"
#include "game/prelude.h"

namespace game {

/// One player's slot.
// TODO(players): only declared.
class zvPlayer : public Component {
  ZV_TYPE(zvPlayer, Component);

 public:
  std::shared_ptr<zvPlayerActions> Actions;
};

}  // namespace game
