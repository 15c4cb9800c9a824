#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// A place on the moon where a frog can breathe. Does nothing yet.
// TODO(moon safe zones): the zone itself.
class zvMoonSafeZone : public Component {
  ZV_TYPE(zvMoonSafeZone, Component);

 public:
  bool IsSafe(const Vec3& /*position*/) {
    LogNotBuilt("zvMoonSafeZone.IsSafe");
    return false;
  }
};

}  // namespace game
