#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Keeps the trophies. Does nothing yet.
// TODO(trophies): only declared.
class zvTrophyManager {
 public:
  static void UnlockAndNotifyOutfit(std::string_view /*outfitId*/, std::string_view /*notificationId*/) {
    LogNotBuilt("zvTrophyManager.UnlockAndNotifyOutfit");
  }
  static void UnlockAndNotifyAccessory(std::string_view /*accessoryId*/, std::string_view /*notificationId*/) {
    LogNotBuilt("zvTrophyManager.UnlockAndNotifyAccessory");
  }
};

}  // namespace game
