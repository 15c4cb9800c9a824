#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/explosion_impact.h"

namespace game {

/// Sets off explosions.
class zvExplosionManager : public zvSingleton<zvExplosionManager> {
  ZV_TYPE(zvExplosionManager, zvSingleton<zvExplosionManager>);

 public:
  // TODO(weapons): Explode.
  /// Pushes one body.
  static void ProcessExplosiveImpact(const Ref<RigidBody>& b, const zvExplosionImpact& impact);
};

}  // namespace game
