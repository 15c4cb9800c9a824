#pragma once

#include "game/prelude.h"

namespace game {

class zvPlayer;

/// How the game asks for a player's screens.
// TODO(ui): only declared.
class zvUIDisplay : public Component {
  ZV_TYPE(zvUIDisplay, Component);

 public:
  static bool IsPhoneOpen(const Ref<zvPlayer>& /*player*/) { return false; }
  static void WarnControllerDisconnected(const Ref<zvPlayer>& /*player*/) {}
  static void WarnNewControllerConnected(const Ref<zvPlayer>& /*player*/) {}
};

}  // namespace game
