/*
 * Reports a blast to the NPC event manager, then gives the rigid bodies in reach an impulse that
 * depends on their mass. Created sets up the trigger sphere and the start time, Started sets off
 * the blast, and Frame clears isLive once activeTime has passed.
 */
#include "game/mechanics/physics/explosion_kill_trigger.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/npc/town/npc_event_manager.h"

namespace game {

ZV_DESCRIBE(zvExplosionKillTrigger, "zvPhysics") {
  ZV_FIELDS(isLive, activeTime, startTime, killRadius, maxImpactRadius, explosionForce, massDepreciation, minMass,
            upwardsFactor, useExplosiveForce, sphereCol);
  ZV_OPERATIONS(ReduceForce);
}

void zvExplosionKillTrigger::Created() {
  startTime = Clock::Now();
  sphereCol = Get<SphereCollider>();
  if (!sphereCol) return;
  sphereCol->SetRadius(killRadius);
  sphereCol->SetTrigger(true);
}

void zvExplosionKillTrigger::Started() { StartExplosion(); }

float zvExplosionKillTrigger::ForceFor(float mass) const {
  // With the defaults, 150 kg gets 100 + 5 = 105; the extra stops growing at 100, which 1100 kg
  // reaches.
  float adjust = mass > massDepreciation ? std::min((mass - massDepreciation) * 0.1f, massDepreciation) : 0;
  // A 5 kg body loses half of 50, so it gets 75; just below minMass the loss is still 5.
  if (mass < minMass) adjust += -0.5f * explosionForce * std::max((minMass - mass) / minMass, 0.1f);
  return adjust + explosionForce;
}

void zvExplosionKillTrigger::StartExplosion() {
  const Vec3 at = Owner()->Position();
  zvNPCEventManager::GetInstance()->ExplosionEvent(at, maxImpactRadius);
  if (!useExplosiveForce) return;
  // A body with several colliders in reach is listed once, so it is pushed once.
  List<Ref<RigidBody>> pushed;
  for (const Ref<Collider>& collider : OverlapSphere(at, maxImpactRadius, LayerMask::All(), QueryTriggers::Hit)) {
    const Ref<RigidBody> body = collider ? collider->AttachedBody() : nullptr;
    if (body) pushed.AddUnique(body);
  }
  for (const Ref<RigidBody>& body : pushed) {
    body->AddExplosionForce(ForceFor(body->Mass()), at, maxImpactRadius, upwardsFactor, ForceMode::Impulse);
  }
}

void zvExplosionKillTrigger::Frame() {
  if (isLive && Clock::Now() - startTime > activeTime) isLive = false;
}

}  // namespace game
