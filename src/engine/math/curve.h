#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// A function drawn through keys with cubic segments, level before the first key and after the last.
class Curve {
 public:
  /// A point on the curve with the slope on either side of it; an infinite slope makes a step.
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Key&) const = default;
  };

  std::vector<Key> keys;  ///< In order of time.

  /// Straight lines through (time, value) points given in order of time.
  static Curve Linear(std::span<const Vec2> points);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// Inserts a key at its place in time.
  void AddKey(const Key& key);
  /// 0 when there are no keys.
  float Evaluate(float time) const;

  bool operator==(const Curve&) const = default;
};

}  // namespace engine
