#include "game/weapons/ballistics/explosion_manager.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/core/objects/object.h"
#include "game/core/objects/physics_system.h"

namespace game {

ZV_DESCRIBE(zvExplosionManager, "zvWeapons") {}

// TODO(weapons): sound, visual, the world objects' own reactions, and the search by layer masks and by the registry.
void zvExplosionManager::Explode(const Ref<zvExplosionData>& data, const Vec3& position, const Quat& rotation,
                                 int sourceObjId) {
  List<Ref<RigidBody>> bodies;
  Explode(data, position, rotation, sourceObjId, bodies);
}

void zvExplosionManager::Explode(const Ref<zvExplosionData>& data, const Vec3& position, const Quat& rotation,
                                 int sourceObjId, List<Ref<RigidBody>>& bodies) {
  if (!data) {
    LogError("zvExplosionManager.Explode -- please assign ExplosionData");
    return;
  }
  const zvExplosionImpact impact{data, position, rotation};
  for (const Ref<Collider>& collider : OverlapSphere(position, data->explosionRange)) {
    if (const Ref<RigidBody> body = collider->AttachedBody()) bodies.AddUnique(body);
  }
  List<Ref<zvIExplosive>> receivers;
  for (const Ref<Collider>& collider : OverlapSphere(position, data->explosionRange)) {
    const Ref<zvObject> found = zvObject::ScanUpwardForzvObject(collider->Owner());
    if (found && found->id == sourceObjId && sourceObjId >= 0) continue;
    if (const Ref<zvIExplosive> receiver = collider->Owner()->Get<zvIExplosive>()) receivers.AddUnique(receiver);
    if (const Ref<RigidBody> body = collider->AttachedBody()) {
      if (const Ref<zvIExplosive> receiver = body->Owner()->Get<zvIExplosive>()) receivers.AddUnique(receiver);
    }
  }
  for (const Ref<zvIExplosive>& receiver : receivers) {
    if (receiver) receiver->ExplosiveImpact(impact);
  }
  for (const Ref<RigidBody>& body : bodies) {
    const Ref<zvObject> found = body ? zvObject::ScanUpwardForzvObject(body->Owner()) : nullptr;
    if (found && found->id == sourceObjId && sourceObjId >= 0) continue;
    if (found && found->IsPhysicsSystem()) {
      found->physicsSystem()->ExplosiveImpact(impact);
    } else {
      ProcessExplosiveImpact(body, impact);
    }
  }
}

void zvExplosionManager::ProcessSound(const zvExplosionImpact& /*expImpact*/) {}

void zvExplosionManager::ProcessVisual(const zvExplosionImpact& /*expImpact*/) {}

void zvExplosionManager::ProcessExplosiveImpact(const Ref<RigidBody>& b, const zvExplosionImpact& impact) {
  if (!b) {
    LogInfo("body not found in explosion manager ");
    return;
  }
  b->AddExplosionForce(impact.explosionForce(), impact.position, impact.explosionRange(), impact.upwardsModifier(),
                       impact.forceMode());
}

}  // namespace game
