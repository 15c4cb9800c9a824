#pragma once

#include <vector>

#include "engine/render/lighting.h"

namespace engine {

/// Where the sun's shadow maps lie for one view. They stand side by side in one texture, the widest first.
struct ShadowCascades {
  static constexpr int kMost = 2;

  ShadowCascades(const View& view, const Lighting& lighting);

  std::vector<Mat4> viewProjections;  ///< Empty for a view without shadows. All share one range of depth.
  int mapSize = 0;
  int taps = 0;
};

}  // namespace engine
