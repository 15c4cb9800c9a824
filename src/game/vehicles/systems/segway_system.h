#pragma once

#include "game/prelude.h"

namespace game {

// TODO(segways): the segway's balance and drive; only the engine sound's loudness and pitch that its sound follows.
/// Balances and drives a segway.
class zvSegwaySystem : public Component {
  ZV_TYPE(zvSegwaySystem, Component);

 public:
  float engineVolume = 0;
  float enginePitch = 1;
};

}  // namespace game
