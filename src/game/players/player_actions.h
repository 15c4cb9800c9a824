#pragma once

#include "engine/input/action_set.h"
#include "game/prelude.h"

namespace game {

/// What a player can do, by name.
// TODO(players): only declared.
class zvPlayerActions : public ActionSet {
 public:
  ButtonAction Submit{*this, "Submit"};
};

}  // namespace game
