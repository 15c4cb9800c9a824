#pragma once

#include "game/prelude.h"

namespace game {

/// Small curves shared by the vehicles and the surface effects.
struct CommonTools {
  /// Remembers the exponent of the last bias, which each caller keeps for itself.
  struct BiasLerpContext {
    float lastBias = -1;
    float lastExponent = 0;
  };

  /// Bends the line from 0 to 1 so that 0.5 lands on `bias`; the sign of `x` is kept.
  static float BiasedLerp(float x, float bias, BiasLerpContext& context);
  /// Compresses a length logarithmically, keeping its sign or direction.
  static float Lin2Log(float value);
  static Vec3 Lin2Log(const Vec3& value);
};

}  // namespace game
