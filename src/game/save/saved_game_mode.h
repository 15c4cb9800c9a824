#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// The match that is carried from scene to scene.
// TODO(save): only declared.
class zvSavedGameMode : public zvDynamicSingleton<zvSavedGameMode> {
  ZV_TYPE(zvSavedGameMode, zvDynamicSingleton<zvSavedGameMode>);

 public:
  static bool allowRespawn() { return true; }
  static std::string wastedUILayer() { return "wasted"; }
  static bool allowJumpToJoin() { return true; }
  static void ValidateSavedPlayers() {}
};

}  // namespace game
