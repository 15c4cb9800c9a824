#pragma once

#include "game/mechanics/physics/body_helper.h"

namespace game {

class zvAutoDoorMotor;

/// A door leaf on a body that a door motor slides along one of its axes.
// TODO(doors): the door bodies; only what a second leaf that follows the first needs is declared.
class zvSlidingDoorBody : public zvBodyHelper {
  ZV_TYPE(zvSlidingDoorBody, zvBodyHelper);

 public:
  Ref<zvAutoDoorMotor> motor;

  /// Records its closed and open positions and follows `motor`; without one it waits to be called again.
  void SetToMotor();
};

}  // namespace game
