/*
 * Passes fire and water on to whatever can react to them, by two separate routes. The static calls
 * light ignition zones and world objects, the latter through their chaps. WaterContact and
 * SetOnFire instead look for a zvIFlammable on the body's own object. Null arguments to the
 * igniting calls are ignored, so the result of a failed search can be passed straight on.
 */
#include "game/environment/effects/fire_manager.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/body/physiology/chaps_behaviour.h"
#include "game/core/objects/object.h"
#include "game/environment/effects/flammable.h"
#include "game/environment/effects/ignition_zone.h"

namespace game {

ZV_DESCRIBE(zvFireManager, "zvEffects") { ZV_FIELDS(useDefaultLayers, flammableLayers, flamePrefab); }

void zvFireManager::Init() {
  // Replaces any layers set in content; to keep those, `useDefaultLayers` must be off.
  if (useDefaultLayers) {
    flammableLayers = LayerMask::Named({"Default", "Ragdoll", "Avatar", "MovableSmall", "MovableMedium", "MovableLarge",
                                        "Water", "RagdollDeactivated"});
  }
  if (!flamePrefab) flamePrefab = Load<SceneObject>(kDefaultFlame);
}

void zvFireManager::Ignite(const Ref<Collider>& collider, bool checkObject) {
  if (!collider) return;
  if (const auto zone = collider->Owner()->Get<zvIgnitionZone>()) zone->Ignite();
  // Runs even when a zone was lit above, unlike CheckIgnite, where a zone ends the work for its
  // collider.
  if (checkObject) Ignite(zvObject::ScanUpwardForzvObject(collider->Owner()));
}

void zvFireManager::Ignite(const Ref<RigidBody>& body, bool checkObject) {
  if (!body) return;
  if (const auto zone = body->Owner()->Get<zvIgnitionZone>()) zone->Ignite();
  if (checkObject) Ignite(zvObject::FindzvObjectForBody(body));
}

void zvFireManager::Ignite(const Ref<zvObject>& object) {
  if (object) object->chaps()->Ignite();
}

void zvFireManager::Extinguish(const Ref<Collider>& collider) {
  if (collider) Extinguish(zvObject::ScanUpwardForzvObject(collider->Owner()));
}

void zvFireManager::Extinguish(const Ref<RigidBody>& body) { Extinguish(zvObject::FindzvObjectForBody(body)); }

// Works collider by collider, so an object with several colliders in the sphere is told to ignite
// once for each of them.
void zvFireManager::CheckIgnite(const Vec3& position, float radius, LayerMask layers) {
  for (const Ref<Collider>& collider : OverlapSphere(position, radius, layers)) {
    if (!collider) continue;
    if (const auto zone = collider->Owner()->Get<zvIgnitionZone>()) {
      zone->Ignite();
      continue;
    }
    const Ref<RigidBody> body = collider->AttachedBody();
    // The attached body decides which object is meant; the search up the hierarchy serves
    // colliders that have no body.
    Ignite(body ? zvObject::FindzvObjectForBody(body) : zvObject::ScanUpwardForzvObject(collider->Owner()));
  }
}

void zvFireManager::WaterContact(const Ref<RigidBody>& body) {
  if (!body) return;
  if (const auto flammable = body->Owner()->Get<zvIFlammable>()) flammable->EndBurning();
}

void zvFireManager::SetOnFire(const Ref<RigidBody>& body) {
  if (!body) return;
  const auto flammable = body->Owner()->Get<zvIFlammable>();
  // A thing already alight is not hit again, so repeated contact does not call HitByFire while it
  // burns.
  if (flammable && !flammable->IsBurning()) flammable->HitByFire();
}

void zvFireManager::SetOnFire(const Ref<SceneObject>& object) {
  if (!object) return;
  // A zone takes the fire alone: a rigid body on the same object is then not tried.
  if (const auto zone = object->Get<zvIgnitionZone>()) return zone->Ignite();
  SetOnFire(object->Get<RigidBody>());
}

}  // namespace game
