#pragma once

#include "game/prelude.h"

namespace game {

/// Keeps the trophies.
// TODO(trophies): only declared.
class zvTrophyManager {
 public:
  /// Accepted and ignored.
  static void UnlockAndNotifyOutfit(std::string_view /*outfitId*/, std::string_view /*notificationId*/) {}
};

}  // namespace game
