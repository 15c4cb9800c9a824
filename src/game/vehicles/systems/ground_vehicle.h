#pragma once

#include "game/prelude.h"

namespace game {

// TODO(ground vehicles): the ground vehicle's own driving; only the inputs that its controllable writes.
/// A simple driven body that steers and pushes itself from two inputs.
class zvGroundVehicle : public Component {
  ZV_TYPE(zvGroundVehicle, Component);

 public:
  float steerInput = 0;     ///< -1 left .. 1 right.
  float throttleInput = 0;  ///< -1 back .. 1 ahead.
};

}  // namespace game
