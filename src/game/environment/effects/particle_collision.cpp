/*
 * Each particle hit on a collider limps a creature, then douses or ignites what was struck, pushes
 * a body if asked, and may leave a splash. Splashes go only on colliders without a rigid body.
 */
#include "game/environment/effects/particle_collision.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/core/objects/object.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/environment/effects/fire_manager.h"

namespace game {

ZV_DESCRIBE(zvParticleCollision, "zvEffects") {
  ZV_FIELDS(useImpactForce, impactForceAmount, forceMode, deposit, minDepositStrength, depositRef, useColor, color,
            particleElement);
}

void zvParticleCollision::ParticlesHit(const ParticleHits& hits) {
  if (hits.system != Get<ParticleSystem>()) return;  // The struck object is told too.
  for (const ParticleHits::Hit& hit : hits.hits) {
    if (hit.collider) Strike(hit);
  }
}

void zvParticleCollision::Strike(const ParticleHits::Hit& hit) const {
  const Ref<RigidBody> body = hit.collider->AttachedBody();
  const Ref<zvObject> struck = zvObject::ScanUpwardForzvObject(hit.collider->Owner());
  if (struck && struck->IsCreature()) struck->ForceLimp();

  if (particleElement == zvParticleElement::WATER) {
    zvFireManager::Extinguish(hit.collider);
  } else if (body) {
    // The body is preferred to the single collider that was hit.
    zvFireManager::Ignite(body);
  } else {
    zvFireManager::Ignite(hit.collider);
  }

  if (body && useImpactForce) body->AddForceAtPosition(hit.velocity * impactForceAmount, hit.point, forceMode);
  // The strict comparison also drops a motionless particle when the minimum is 0, so Deposit has a
  // direction of flight to normalise.
  if (!body && deposit && Length(hit.velocity) > minDepositStrength) Deposit(hit);
}

void zvParticleCollision::Deposit(const ParticleHits::Hit& hit) const {
  constexpr float kDropWidth = 0.4f;
  const auto material = zvEmitterManager::GetEmitterMaterial(depositRef);
  if (!material) return;
  // Starts off the surface and looks back through the hit point for the collider's own normal; the
  // particle's normal serves when the ray misses.
  const auto surface = CastRayAt(hit.collider, hit.point + hit.normal, -hit.normal, 2);
  const Vec3 normal = surface ? surface->normal : hit.normal;
  const std::optional<Color> paint = useColor ? std::optional(color) : std::nullopt;
  material->Emit(hit.point, normal, {.color = paint});
  // The drop is turned across the line of flight.
  if (depositRef.useDrop)
    material->DrawDrop(hit.point, normal, Cross(Normalized(hit.velocity), normal), kDropWidth, 1, paint);
}

}  // namespace game
