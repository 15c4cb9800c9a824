#pragma once

#include "game/prelude.h"

namespace game {

/// Plays random clips at random intervals while switched on. Only the switch is declared.
// TODO(random sounds): the clips and their intervals.
class zvPlaySoundRandom : public Component {
  ZV_TYPE(zvPlaySoundRandom, Component);

 public:
  bool isActivePlaying = false;
};

}  // namespace game
