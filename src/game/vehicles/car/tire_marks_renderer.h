#pragma once

#include "game/prelude.h"

namespace game {

/// What the tyre marks of the car physics are made from.
struct TireMarksRenderer {
  /// Whether a mark takes only the tyre's pressure, or its pressure times its skid.
  ZV_NESTED_ENUM(Mode, PressureAndSkid, PressureOnly);
};

}  // namespace game
