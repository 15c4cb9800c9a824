#pragma once

#include "game/prelude.h"

namespace game {

/// A shot that changes what an NPC frog is rather than wounding it.
ZV_ENUM(zvBulletSpecial, NONE, JOKE, YOUTUBE, PONDRAK, ZOMBIE, QRV, MELBO, TARVY, SANTA, PLINDO);

/// What a shot tells the body that it hits.
// TODO(bullet message): no shot sends it yet; a frog's limb reads only `killPower`.
struct zvBulletMessage {
  Vec3 hitPoint = kZero;
  int killPower = 0;
  zvBulletSpecial special = zvBulletSpecial::NONE;
};

}  // namespace game
