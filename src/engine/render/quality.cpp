/*
 * Holds the table of quality levels and keeps the chosen index within it, so that looking up the
 * current level stays in range.
 */
#include "engine/render/quality.h"

#include "engine/math/scalar.h"

namespace engine {

// Levels are known by their place here, so moving a row changes what `kMiddle` and a chosen index
// mean.
std::span<const QualityLevel> Quality::Levels() {
  // clang-format off
  static constexpr QualityLevel kLevels[] = {
      //            shadows               lamps  samples  clouds  terrain
      {"Ultron",     2, 3072, 180, 4,     8,     8, 4,    true,   3},
      {"Frogtastic", 2, 2048, 130, 4,     6,     4, 4,    true,   2},
      {"Great",      2, 1536, 90,  4,     4,     4, 1,    true,   1},
      {"LowFi",      1, 1024, 35,  2,     2,     1, 1,    true,   0.7f},
      {"Potato",     0, 0,    0,   1,     1,     1, 1,    false,  0.5f},
  };
  // clang-format on
  return kLevels;
}

void Quality::SetLevel(int level) { Get()._level = Clamp(level, 0, static_cast<int>(Levels().size()) - 1); }

}  // namespace engine
