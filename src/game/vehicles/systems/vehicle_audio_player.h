#pragma once

#include "game/prelude.h"

namespace game {

/// Plays a vehicle's engine and its other sounds.
// TODO(vehicles): the sounds themselves; only the end that a wreck calls.
class zvVehicleAudioPlayer : public Component {
  ZV_TYPE(zvVehicleAudioPlayer, Component);

 public:
  bool audioEnded = false;

  /// Stops every sound for good.
  void EndAudio() { audioEnded = true; }
};

}  // namespace game
