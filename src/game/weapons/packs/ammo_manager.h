#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

class zvFrogPlayer;

/// Keeps an older frog's ammunition. Does nothing yet.
// TODO(ammunition): the ammunition itself; only its frog is declared.
class zvAmmoManager : public Component {
  ZV_TYPE(zvAmmoManager, Component);

 public:
  Ref<zvFrogPlayer> frog;

  void DropWeapon() { LogNotBuilt("zvAmmoManager.DropWeapon"); }
};

}  // namespace game
