#pragma once

#include "game/prelude.h"

namespace game {

/// Makes every body of its template heavier, once, when it is made.
class zvMassMultiplication : public Component {
  ZV_TYPE(zvMassMultiplication, Component);

 public:
  float factor = 8;      ///< Times each body's mass.
  float newDrag = 0.1f;  ///< Each body's drag, per second.

 protected:
  void Created() override;
};

}  // namespace game
