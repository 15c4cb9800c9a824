#include "game/weapons/ballistics/explosion_manager.h"

namespace game {

ZV_DESCRIBE(zvExplosionManager, "zvWeapons") {}

void zvExplosionManager::ProcessExplosiveImpact(const Ref<RigidBody>& b, const zvExplosionImpact& impact) {
  if (!b) {
    LogInfo("body not found in explosion manager ");
    return;
  }
  b->AddExplosionForce(impact.explosionForce(), impact.position, impact.explosionRange(), impact.upwardsModifier(),
                       impact.forceMode());
}

}  // namespace game
