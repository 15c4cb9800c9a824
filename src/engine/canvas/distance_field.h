#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// How far each pixel lies from an outline: 128 on it, rising inward and falling outward by `kLevelsPerPixel`.
struct DistanceField {
  static constexpr int kSpread = 8;  ///< Pixels of margin on each side, and the distance at which the values end.
  static constexpr float kLevelsPerPixel = 128.0f / kSpread;

  /// From a picture of coverage (one byte a pixel, top row first), which it widens by `kSpread` on each side.
  static DistanceField FromCoverage(std::span<const uint8_t> coverage, int width, int height, int rowBytes);

  int width = 0;
  int height = 0;
  std::vector<uint8_t> values;  ///< Top row first.
};

}  // namespace engine
