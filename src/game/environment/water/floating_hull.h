#pragma once

#include "game/prelude.h"

namespace game {

/// Floats a boat's hull on the waves. Its world object enables it only while it is in a water zone.
class FloatingHull : public Component {
  // TODO(boats): the forces on the hull.
  ZV_TYPE(FloatingHull, Component);
};

}  // namespace game
