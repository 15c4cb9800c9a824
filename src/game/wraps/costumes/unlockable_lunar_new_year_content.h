#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// The costume that is won by finding the lunar fortunes. Does nothing yet.
// TODO(seasonal costumes): only declared.
class zvUnlockableLunarNewYearContent {
 public:
  static void CheckItem(int /*fortuneId*/) { LogNotBuilt("zvUnlockableLunarNewYearContent.CheckItem"); }
};

}  // namespace game
