/*
 * Computes easing curves in two families: polynomials that scale a `change`, and sine, elastic and
 * back curves that blend from `start` to `end`. Float picks one by mode from a table and runs it
 * from 0 to 1. The curves keep no state, so they can be called in any order, and several of them
 * leave the range between their end values on purpose.
 */
#include "game/core/tween.h"

namespace game {

namespace {

// Sets how far the back curves swing out: InBack dips to about -0.1 near t = 0.42, a tenth of the
// way behind the start.
constexpr float kOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
// A quarter period puts the sine at -1 when t is 0, so OutElastic's 1 + wave begins at 0.
constexpr float kElasticPhase = kElasticPeriod / 4;

/// The factors are those of t, t², t³ and so on.
float Polynomial(float t, std::initializer_list<float> factors) {
  float sum = 0;
  // Works from the highest power down, multiplying by t after each factor. For {0, 3, -2} at t =
  // 0.5 the sum goes -1, 1, 0.5. There is no constant term, so t = 0 gives 0, and t = 1 gives the
  // sum of the factors, which must be 1 for a curve to end on `start + change`.
  for (auto factor = std::rbegin(factors); factor != std::rend(factors); ++factor) sum = (sum + *factor) * t;
  return sum;
}

// The swing halves with every 0.1 of t, and is down to 1/32 at t = 0.5.
float DyingWave(float t, float phase) { return std::exp2(-10 * t) * std::sin((t - phase) * 2 * kPi / kElasticPeriod); }

float Bounce(float t) {
  const auto arc = [t](float center, float lowest) { return 7.5625f * (t - center) * (t - center) + lowest; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

}  // namespace

float zvTween::Float(float t, zvTweenMode mode) {
  // In the order of `zvTweenMode`.
  static constexpr std::array kCurves = {
      None,        InOutCubic, InOutQuintic,   InOutSine,      InQuintic,   InQuartic,       InCubic,
      InQuadratic, OutElastic, InElasticSmall, InElasticBig,   InSine,      InBack,          OutQuintic,
      OutQuartic,  OutCubic,   OutInCubic,     OutInCubic,     OutElastic,  OutElasticSmall, OutElasticBig,
      OutSine,     OutBack,    OutBackCubic,   OutBackQuartic, BackInCubic, BackInQuartic};
  // Punch comes last in the enum, so its value equals the number of modes before it. This catches
  // a missing entry but not two in the wrong order.
  static_assert(kCurves.size() == static_cast<size_t>(zvTweenMode::Punch));

  if (mode == zvTweenMode::Punch) return 0;
  const auto index = static_cast<size_t>(mode);
  // One table can hold both families because with a start of 0, a change of 1 and an end of 1 mean
  // the same. A value outside the enum falls back to a straight line.
  return index < kCurves.size() ? kCurves[index](t, 0, 1) : t;
}

float zvTween::None(float t, float start, float change) { return start + change * t; }
float zvTween::InOutCubic(float t, float start, float change) { return start + change * Polynomial(t, {0, 3, -2}); }
float zvTween::InOutQuintic(float t, float start, float change) {
  return start + change * Polynomial(t, {0, 0, 10, -15, 6});
}
float zvTween::InQuintic(float t, float start, float change) { return start + change * t * t * t * t * t; }
float zvTween::InQuartic(float t, float start, float change) { return start + change * t * t * t * t; }
float zvTween::InCubic(float t, float start, float change) { return start + change * t * t * t; }
float zvTween::InQuadratic(float t, float start, float change) { return start + change * t * t; }
float zvTween::OutQuintic(float t, float start, float change) {
  // This is 1 - (1 - t)^5 multiplied out; OutQuartic and OutCubic are built the same way.
  return start + change * Polynomial(t, {5, -10, 10, -5, 1});
}
float zvTween::OutQuartic(float t, float start, float change) { return start + change * Polynomial(t, {4, -6, 4, -1}); }
float zvTween::OutCubic(float t, float start, float change) { return start + change * Polynomial(t, {3, -3, 1}); }
// Fast at both ends and level in the middle, where it passes 0.5 at t = 0.5.
float zvTween::OutInCubic(float t, float start, float change) { return start + change * Polynomial(t, {3, -6, 4}); }
// Backs away before it advances: at t = 0.5 it stands at -0.75 + 0.5 = -0.25. OutBackCubic is its
// mirror image and stands at 1.25 there.
float zvTween::BackInCubic(float t, float start, float change) { return start + change * Polynomial(t, {0, -3, 4}); }
float zvTween::BackInQuartic(float t, float start, float change) {
  return start + change * Polynomial(t, {0, -3, 2, 2});
}
float zvTween::OutBackCubic(float t, float start, float change) { return start + change * Polynomial(t, {6, -9, 4}); }
float zvTween::OutBackQuartic(float t, float start, float change) {
  return start + change * Polynomial(t, {8, -15, 10, -2});
}
float zvTween::OutElasticSmall(float t, float start, float change) {
  return start + change * Polynomial(t, {15, -67, 126, -106, 33});
}
float zvTween::OutElasticBig(float t, float start, float change) {
  return start + change * Polynomial(t, {20, -100, 200, -175, 56});
}
float zvTween::InElasticSmall(float t, float start, float change) {
  return start + change * Polynomial(t, {0, -5, 32, -59, 33});
}
float zvTween::InElasticBig(float t, float start, float change) {
  return start + change * Polynomial(t, {0, -10, 60, -105, 56});
}

float zvTween::InSine(float t, float start, float end) { return LerpUnclamped(start, end, 1 - std::cos(t * kPi / 2)); }
float zvTween::OutSine(float t, float start, float end) { return LerpUnclamped(start, end, std::sin(t * kPi / 2)); }
float zvTween::InOutSine(float t, float start, float end) {
  return LerpUnclamped(start, end, (1 - std::cos(t * kPi)) / 2);
}

float zvTween::OutElastic(float t, float start, float end) {
  if (t == 0) return start;
  // At t = 1 the wave still has about 0.0005 left, so the end is answered outright to land on it
  // exactly.
  if (t == 1) return end;
  return LerpUnclamped(start, end, 1 + DyingWave(t, kElasticPhase));
}

float zvTween::InBack(float t, float start, float end) {
  return LerpUnclamped(start, end, t * t * ((kOvershoot + 1) * t - kOvershoot));
}

float zvTween::OutBack(float t, float start, float end) { return InBack(1 - t, end, start); }

float zvTween::EaseOutBounce(float start, float end, float t) { return LerpUnclamped(start, end, Bounce(t)); }

// Without a phase the wave starts at 0 by itself, but at t = 1 it would still be about 0.0008,
// hence the check.
float zvTween::Punch(float /*start*/, float /*end*/, float t) { return t == 0 || t == 1 ? 0 : DyingWave(t, 0); }

}  // namespace game
