/*
 * Finds the two keys around a time by binary search, which needs them in order, and blends their
 * colours, alpha included.
 */
#include "engine/math/gradient.h"

#include <algorithm>

namespace engine {

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().color;
  if (next == keys.end()) return keys.back().color;
  const Key &from = next[-1], &to = *next;
  return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}

}  // namespace engine
