#pragma once

#include "game/prelude.h"

namespace game {

/// The animation of a held weapon, whose attack lands a punch. Only what a punch reads is declared.
// TODO(hold-item animation): the animation and its attack event.
class zvHoldItemAnimationController : public Component {
  ZV_TYPE(zvHoldItemAnimationController, Component);

 public:
  float impactRadius = 0;    ///< Metres.
  float impactReach = 0;     ///< Metres.
  float impactStrength = 0;  ///< A push factor, as the physics toolbox takes it.
};

}  // namespace game
