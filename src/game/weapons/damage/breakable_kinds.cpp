#include "game/weapons/damage/breakable_kinds.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/core/objects/object.h"
#include "game/weapons/ballistics/projectile.h"

namespace game {

ZV_DESCRIBE(zvBalloonBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvBarrelBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvBoxBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvCannisterBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvCrateBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvEasterEggBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvSnowballBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvProjectileBreakableObject, "zvDamage") { ZV_FIELDS(projectile); }
ZV_DESCRIBE(zvEggBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvMugBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvCollectableTokenBreakableObject, "zvDamage") { ZV_FIELDS(BreakOnBallistics, BreakOnExplosion); }

void zvProjectileBreakableObject::Enabled() {
  Base::Enabled();
  if (projectile) projectile->OnImpact.AddOnce(this, &Self::OnProjectileImpact);
}

void zvProjectileBreakableObject::Disabled() {
  Base::Disabled();
  if (projectile) projectile->OnImpact.Remove(this, &Self::OnProjectileImpact);
}

void zvCollectableTokenBreakableObject::BallisticImpact(const zvBallisticImpact& /*impact*/,
                                                        float /*impactMultiplier*/) {
  if (BreakOnBallistics) BreakObject();
}

void zvCollectableTokenBreakableObject::ExplosiveImpact(const zvExplosionImpact& /*impact*/) {
  if (BreakOnExplosion) BreakObject();
}

void zvCollectableTokenBreakableObject::BreakObject() {
  zvBreakableObject::BreakObject();
  Owner()->SetActive(false);
}

void zvCollectableTokenBreakableObject::CollisionBegan(const Collision& collision) {
  if (broken) return;
  const Ref<zvObject> other = zvObject::FindzvObjectForBody(collision.body);
  if (other && other->isPlayer()) BreakObject();
}

void zvCollectableTokenBreakableObject::TriggerBegan(const Ref<Collider>& other) {
  if (broken || !other) return;
  const Ref<zvObject> found = zvObject::ScanUpwardForzvObject(other->Owner());
  if (found && found->isPlayer()) BreakObject();
}

}  // namespace game
