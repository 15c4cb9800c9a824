#pragma once

#include "game/prelude.h"

namespace game {

// TODO(landers): the lander's flight; only the engine loudness that its sound follows.
/// Flies the lunar lander on its thrusters.
class zvLanderSystem : public Component {
  ZV_TYPE(zvLanderSystem, Component);

 public:
  float volumeTarget = 0;  ///< 1 while a thruster fires, else 0.
};

}  // namespace game
