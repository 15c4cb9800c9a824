/*
 * Builds keyed curves and evaluates them by a binary search for the segment around a time. The
 * searches rely on the keys being in order of time.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

Curve Curve::Linear(std::span<const Vec2> points) {
  Curve curve;
  for (const Vec2& point : points) {
    Key key{point.x, point.y};
    if (!curve.keys.empty()) {
      Key& previous = curve.keys.back();
      // Two points at the same time give a slope that is not finite, which Evaluate treats as a
      // step.
      previous.outTangent = key.inTangent = (key.value - previous.value) / (key.time - previous.time);
    }
    curve.keys.push_back(key);
  }
  return curve;
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const Vec2 points[] = {{startTime, startValue}, {endTime, endValue}};
  return Linear(points);
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{{startTime, startValue}, {endTime, endValue}}};
}

// A key at a time already present goes after those there, so it sets the value from that time on.
void Curve::AddKey(const Key& key) { keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key); }

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key &from = next[-1], &to = *next;
  if (!IsFinite(from.outTangent) || !IsFinite(to.inTangent)) return from.value;
  // The search leaves from.time <= time < to.time, so the span is above zero.
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  // Corrects the easing for the slopes: from (0, 0) to (2, 4) with both slopes 2, time 0.5 gives
  // 0.625 + 0.375 = 1, on the straight line.
  const float bend = t * (1 - t) * span * ((1 - t) * from.outTangent - t * to.inTangent);
  return SmoothStep(from.value, to.value, t) + bend;
}

}  // namespace engine
