/*
 * Answers physical questions for a plain assembly by going through the rigid bodies among its
 * children. They are looked up at each call, so added or removed bodies count at once.
 */
#include "game/core/objects/physics_system.h"

#include "engine/physics/rigid_body.h"

namespace game {

ZV_DESCRIBE(zvPhysicsSystem, "zvSystem") { ZV_FIELDS(trackTransform); }

void zvPhysicsSystem::RotateVelocities(const Ref<RigidBody>& body, const Quat& deltaRotation) {
  // A kinematic body is not driven by its velocity, so there is nothing to turn.
  if (body->IsKinematic()) return;
  body->SetVelocity(deltaRotation * body->Velocity());
  body->SetAngularVelocity(deltaRotation * body->AngularVelocity());
}

void zvPhysicsSystem::SetAllActive(const List<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}

void zvPhysicsSystem::UnRegister() { LogInfo("un register physics system"); }

float zvPhysicsSystem::mass() {
  float total = 0;
  for (const Ref<RigidBody>& body : GetAllInChildren<RigidBody>()) total += body->Mass();
  return total;
}

Vec3 zvPhysicsSystem::GetCorePosition() {
  if (!trackTransform) {
    // The first body found is remembered as the core for later calls. With no body the owner's
    // position serves, and the next call searches again.
    const Ref<RigidBody> first = GetInChildren<RigidBody>();
    if (!first) return Owner()->Position();
    trackTransform = first->Owner();
  }
  return trackTransform->Position();
}

void zvPhysicsSystem::RotateBy(const Quat& deltaRotation) {
  for (const Ref<RigidBody>& body : GetAllInChildren<RigidBody>()) RotateVelocities(body, deltaRotation);
}

void zvPhysicsSystem::ExplosiveImpact(const zvExplosionImpact&) { LogInfo("physics system Explosion impact... "); }

}  // namespace game
