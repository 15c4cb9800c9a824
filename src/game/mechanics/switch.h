#pragma once

#include "game/core/objects/interaction_focus.h"
#include "game/prelude.h"

namespace game {

/// Something in the world that is turned on and off.
// TODO(mechanics): only declared.
class zvSwitch : public zvInteractionFocus {
  ZV_TYPE(zvSwitch, zvInteractionFocus);

 public:
  Event<> onSwitchOn;
  Event<> onSwitchOff;
  bool initialState = true;
};

}  // namespace game
