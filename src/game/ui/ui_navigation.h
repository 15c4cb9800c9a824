#pragma once

#include "game/prelude.h"

namespace game {

/// Lets a held direction repeat, faster the longer it is held. Times are game seconds.
struct zvUINavigationHelper {
  float minInterval = 0.2f;
  float maxInterval = 0.7f;
  float depreciation = 0.001f;  ///< By how much each step shortens the interval.
  float timeStamp = 0;
  int requests = 0;

  /// Whether the next step is due; if so, it is counted.
  bool Ready() {
    const float interval = std::max(maxInterval - depreciation * static_cast<float>(requests), minInterval);
    if (Clock::Now() - timeStamp <= interval) return false;
    ++requests;
    timeStamp = Clock::Now();
    return true;
  }

  void Reset() {
    timeStamp = Clock::Now();
    requests = 0;
  }
};

/// Where a player has asked to go in one step.
struct zvUINavInput {
  int navH = 0;  ///< -1, 0 or 1.
  int navV = 0;
  int page = 0;
  bool pageChanged = false;
  int pageRequest = 0;

  void Reset() { *this = {}; }
};

}  // namespace game
