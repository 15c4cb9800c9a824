#pragma once

#include "game/prelude.h"

namespace game {

/// The older frog's own camera, which orbits its focus. Does nothing yet.
// TODO(older frogs): the camera itself; only the scope factor and the frog's direction are declared.
class zvFollowCamera : public Component {
  ZV_TYPE(zvFollowCamera, Component);

 public:
  float scopeFactor = 1;              ///< Look-rate multiplier while zoomed.
  Vec3 movementDirection = kForward;  ///< The frog's, written by its controls.
};

}  // namespace game
