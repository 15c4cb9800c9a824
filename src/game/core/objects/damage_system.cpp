/*
 * Turns the collisions of the rigid bodies under an object into damage that can break it. At start
 * the system puts a relay on each body; the relay hands collisions to `ProxyCollisionEnter`, which
 * feeds their speed to `ReceiveDamage`, and too much damage leads to `BreakObject`. Listeners such
 * as the spawner run before the object is destroyed, so they can still read its pose.
 */
#include "game/core/objects/damage_system.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/core/objects/object.h"

namespace game {

ZV_DESCRIBE(zvDamageSystem, "zvSystem") {
  ZV_FIELDS(OnBreakObject, obj, damageThreshold, recoveryTime, invalidLayers);
  ZV_OPERATIONS(ReceiveDamage, BreakObject);
}

ZV_DESCRIBE(zvBarrelObjectHandler, "zvSystem") {}

void zvDamageSystem::Started() {
  if (!obj) obj = Get<zvObject>();
  if (obj) obj->OnPrepareForExplosion.Add(this, &Self::OnPrepareForExplosion);
  for (const Ref<RigidBody>& body : GetAllInChildren<RigidBody>()) {
    const auto relay = body->GetOrAdd<zvDamageSystemCollection>();
    // A relay that is already bound keeps its system, so a body reports to one system only.
    if (!relay->damageSystem) relay->damageSystem = this;
    damageBodies.Add(relay);
  }
  _lastImpactTime = Clock::Now();
}

void zvDamageSystem::ProxyCollisionEnter(const Collision& collision) {
  if (damageThreshold < 0 || isDestroyed) return;
  if (collision.object && invalidLayers.Contains(collision.object->Layer())) return;
  ReceiveDamage(Length(collision.relativeVelocity));
}

void zvDamageSystem::ReceiveDamage(float damage) {
  const float recovered = recoveryTime > 0 ? Clamp01((Clock::Now() - _lastImpactTime) / recoveryTime) : 1;
  _lastImpactTime = Clock::Now();
  // With a recovery time of 1 and 80 already taken, a hit of 50 after 0.25 s gives 80 * 0.75 + 50
  // = 110; after a full second it gives just 50.
  damageTaken = damageTaken * (1 - recovered) + damage;
  if (damageTaken > damageThreshold) BreakObject();
}

void zvDamageSystem::BreakObject() {
  // The flag is set before the listeners run, so one that calls back here cannot break the object
  // twice.
  if (std::exchange(isDestroyed, true)) return;
  OnBreakObject();
  Destroy(Owner());
}

ZV_DESCRIBE(zvDamageSystemCollection, "zvSystem") { ZV_FIELDS(damageSystem); }

Ref<RigidBody> zvDamageSystemCollection::body() const { return Get<RigidBody>(); }

void zvDamageSystemCollection::CollisionBegan(const Collision& collision) {
  if (damageSystem) damageSystem->ProxyCollisionEnter(collision);
}

ZV_DESCRIBE(zvDamageSpawnOnBreak, "zvSystem") { ZV_FIELDS(damageSystem, Spawn, orientate); }

void zvDamageSpawnOnBreak::Started() {
  if (!damageSystem) damageSystem = Get<zvDamageSystem>();
  if (damageSystem) damageSystem->OnBreakObject.Add(this, &Self::OnBreakObject);
}

void zvDamageSpawnOnBreak::OnBreakObject() {
  if (Spawn) Instantiate(Spawn, Owner()->Position(), (orientate ? Owner() : Spawn)->Rotation());
}

}  // namespace game
