#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// The guns of the game and the save keys of their ammunition. Only what a pick-up asks of it is declared.
// TODO(ammunition): the guns and their ammunition keys.
class zvGunManager {
 public:
  /// The save key of that kind of ammunition.
  static std::string GetAmmoString(int /*ammunitionType*/) {
    LogNotBuilt("zvGunManager.GetAmmoString");
    return {};
  }
};

}  // namespace game
