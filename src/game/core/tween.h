#pragma once

#include "game/prelude.h"

namespace game {

ZV_ENUM(zvTweenMode, None, InOutCubic, InOutQuintic, InOutSine, InQuintic, InQuartic, InCubic, InQuadratic, InElastic,
        InElasticSmall, InElasticBig, InSine, InBack, OutQuintic, OutQuartic, OutCubic, OutInCubic, OutInQuartic,
        OutElastic, OutElasticSmall, OutElasticBig, OutSine, OutBack, OutBackCubic, OutBackQuartic, BackInCubic,
        BackInQuartic, Punch);

/// Easing curves. The time `t` normally runs from 0 to 1; nothing clamps it.
struct zvTween {
  /// The mode's curve from 0 to 1. InElastic and OutInQuartic borrow OutElastic and OutInCubic; Punch stays at 0.
  static float Float(float t, zvTweenMode mode);

  // The polynomials go from `start` to `start + change`.

  static float None(float t, float start, float change);
  static float InOutCubic(float t, float start, float change);
  static float InOutQuintic(float t, float start, float change);
  static float InQuintic(float t, float start, float change);
  static float InQuartic(float t, float start, float change);
  static float InCubic(float t, float start, float change);
  static float InQuadratic(float t, float start, float change);
  static float OutQuintic(float t, float start, float change);
  static float OutQuartic(float t, float start, float change);
  static float OutCubic(float t, float start, float change);
  static float OutInCubic(float t, float start, float change);
  static float BackInCubic(float t, float start, float change);
  static float BackInQuartic(float t, float start, float change);
  static float OutBackCubic(float t, float start, float change);
  static float OutBackQuartic(float t, float start, float change);
  static float OutElasticSmall(float t, float start, float change);
  static float OutElasticBig(float t, float start, float change);
  static float InElasticSmall(float t, float start, float change);
  static float InElasticBig(float t, float start, float change);

  // These go from `start` to `end`.

  static float InSine(float t, float start, float end);
  static float OutSine(float t, float start, float end);
  static float InOutSine(float t, float start, float end);
  static float OutElastic(float t, float start, float end);
  static float InBack(float t, float start, float end);
  static float OutBack(float t, float start, float end);

  // These take the time last.

  static float EaseOutBack(float start, float end, float t) { return OutBack(t, start, end); }
  static float EaseOutBounce(float start, float end, float t);
  /// A dying wobble about 0, whatever `start` and `end` are.
  static float Punch(float start, float end, float t);
};

}  // namespace game
