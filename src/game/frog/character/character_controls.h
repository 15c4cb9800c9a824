#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Turns a player's input into an older frog's movement. Does nothing yet.
// TODO(older frogs): the controls themselves; only what the frog tells them is declared.
class zvCharacterControls : public Component {
  ZV_TYPE(zvCharacterControls, Component);

 public:
  bool isNPC = false;
  float lastKeyDirectionalPressTime = 0;  ///< Seconds; the idle timer counts from it.

  void StartFrog() { LogNotBuilt("zvCharacterControls.StartFrog"); }
  void SetAsPlayer() { LogNotBuilt("zvCharacterControls.SetAsPlayer"); }
  void SetAsNPC() { LogNotBuilt("zvCharacterControls.SetAsNPC"); }
  void KillFrog() { LogNotBuilt("zvCharacterControls.KillFrog"); }
};

}  // namespace game
