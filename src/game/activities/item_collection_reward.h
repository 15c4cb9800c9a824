#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// The reward for collecting a scene's items. Does nothing yet.
// TODO(item collection reward): the reward itself.
class zvItemCollectionReward {
 public:
  static void Reset() { LogNotBuilt("zvItemCollectionReward.Reset"); }
};

}  // namespace game
