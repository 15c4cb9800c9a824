#pragma once

#include "game/prelude.h"

namespace game {

struct zvExplosionImpact;

/// Turns what hits an avatar into damage.
class zvHealthManager {
 public:
  // TODO(bots): the manager itself, which derives from zvAvatarPhysiologyComponent.
  void ExplosiveImpact(const zvExplosionImpact& impact) {}
};

}  // namespace game
