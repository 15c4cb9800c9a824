#pragma once

#include "game/prelude.h"

namespace game {

/// Something that can be followed.
class zvITrackable {
 public:
  virtual ~zvITrackable() = default;
  virtual Vec3 GetTrackingPosition() = 0;
};

}  // namespace game
