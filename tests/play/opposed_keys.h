#pragma once

#include "support/input_events.h"

namespace game {

/// Holds `more` while `want` is above `band`, `less` while it is below -`band`, and neither between, as a player
/// working a pair of opposed keys does; `held` is what it holds now, 1, -1 or 0.
inline void HoldOpposedKeys(Key more, Key less, float want, float band, int& held) {
  const int wanted = want > band ? 1 : want < -band ? -1 : 0;
  if (wanted == held) return;
  if (held == 1) KeyUp(more);
  if (held == -1) KeyUp(less);
  if (wanted == 1) KeyDown(more);
  if (wanted == -1) KeyDown(less);
  held = wanted;
}

}  // namespace game
