#pragma once

#include "game/prelude.h"

namespace game {

/// The costume that is won by smashing the seasonal bulbs.
// TODO(seasonal costumes): the award itself, above 49 bulbs.
class zvUnlockableXmasContent {
 public:
  /// Bulbs smashed in this run of the game.
  static inline Static<int> smashedBulbs;
};

}  // namespace game
