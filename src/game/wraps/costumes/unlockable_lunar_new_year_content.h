#pragma once

#include "game/prelude.h"

namespace game {

/// The costume that is won by finding the lunar fortunes.
// TODO(seasonal costumes): only declared.
class zvUnlockableLunarNewYearContent {
 public:
  static void CheckItem(int /*fortuneId*/) {}
};

}  // namespace game
