#pragma once

#include "game/prelude.h"

namespace game {

/// The older frog's own camera, which orbits its focus. Does nothing yet.
// TODO(older frogs): the camera itself; only the scope factor is declared.
class zvFollowCamera : public Component {
  ZV_TYPE(zvFollowCamera, Component);

 public:
  float scopeFactor = 1;  ///< Look-rate multiplier while zoomed.
};

}  // namespace game
