#pragma once

#include "game/prelude.h"

namespace game {

/// The body of a parked car. Only the variant it shows is declared.
// TODO(car bodies): the body itself.
class zvCarDummyBody : public Component {
  ZV_TYPE(zvCarDummyBody, Component);

 public:
  int truckID = 0;  ///< Which truck variant it shows.
};

}  // namespace game
