#pragma once

#include "game/prelude.h"

namespace game {

/// What a shot tells the body that it hits.
// TODO(bullet message): no shot sends it yet; a frog's limb reads only `killPower`.
struct zvBulletMessage {
  Vec3 hitPoint = kZero;
  int killPower = 0;
};

}  // namespace game
