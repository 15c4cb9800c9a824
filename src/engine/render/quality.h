#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/object/service.h"

namespace engine {

/// What a picture may cost.
struct QualityLevel {
  std::string_view name;
  int shadowCascades;    ///< 0 for no shadows, 2 for a finer map near the camera.
  int shadowMapSize;     ///< Pixels along the side of each cascade.
  float shadowDistance;  ///< From the camera.
  int shadowTaps;        ///< 1, 2 or 4 filtered look-ups for each pixel of a soft shadow.
  int lamps;             ///< Point and spot lights in one view.
  int samples;           ///< For each pixel.
  int softwareSamples;   ///< The same in a window that the processor has to fill.
  bool clouds;
  float terrainDetail;  ///< Scales the distances at which terrain gets coarser.
};

/// The choice among the quality levels.
class Quality : public Service<Quality> {
 public:
  static constexpr int kMiddle = 2;

  /// From the best to the cheapest.
  static std::span<const QualityLevel> Levels();
  static int Level() { return Get()._level; }
  /// The index is clamped.
  static void SetLevel(int level);
  static const QualityLevel& Current() { return Levels()[Level()]; }

  /// Samples for each pixel in place of the level's own; nothing to go back to those.
  static std::optional<int> Multisampling() { return Get()._samples; }
  static void SetMultisampling(std::optional<int> samples) { Get()._samples = samples; }

 private:
  int _level = kMiddle;
  std::optional<int> _samples;
};

}  // namespace engine
