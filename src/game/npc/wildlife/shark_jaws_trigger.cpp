/*
 * Sorts what touches a shark's mouth, lets gas held there kill the beast, and pulls loose bodies
 * toward a point. The jaws try the cases in a fixed order, players first, then NPCs, then loose
 * objects, so only what no earlier case claimed is fixed to the mouth by a joint. That joint is
 * what `Explode` later checks.
 */
#include "game/npc/wildlife/shark_jaws_trigger.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/ragdoll/ragdoll_limb_unit.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/wildlife/limb_detection.h"
#include "game/npc/wildlife/shark_controller.h"
#include "game/npc/wildlife/shark_events.h"

namespace game {

ZV_DESCRIBE(zvSharkJawsTrigger, "zvNPC") { ZV_FIELDS(shark, forceMainBody, maxMass); }
ZV_DESCRIBE(zvCheckKillMegladon, "zvNPC") {
  ZV_FIELDS(shark);
  ZV_OPERATIONS(Explode);
}
ZV_DESCRIBE(zvSuckController, "zvNPC") { ZV_FIELDS(suckTarget, power, maxSuckDist); }

void zvSharkJawsTrigger::TriggerBegan(const Ref<Collider>& other) {
  const Ref<RigidBody> body = other ? other->AttachedBody() : nullptr;
  if (!shark || !body || body->Mass() > maxMass) return;
  const Ref<SceneObject> object = body->Owner();
  if (zvLimbDetection::IsPlayerBody(body)) {
    // A player's body that belongs to no older frog is passed by.
    const Ref<zvFrogData> frog = zvLimbDetection::GetFrogPlayer(body);
    if (!frog || frog->GetMovementState() == zvFrogMovementState::DONEFOR) return;
    frog->GoLimp();
    // A frog's body without a limb unit only goes limp; either way the return below keeps players
    // from being fixed like objects.
    if (object->Get<zvCharacterV2::zvRagdollLimbUnit>() && !forceMainBody) shark->StartKill(body, frog);
    return;
  }
  if (const auto receiver = object->Get<zvDummyReceiver>()) return shark->StartKill(receiver);
  if (const auto npc = object->Get<zvNPCLightController>()) return npc->Collapse();
  // Shark parts are passed by, so the jaws never fix the shark's own body.
  if (body->IsKinematic() || object->Get<zvSharkEvents>()) return;
  if (const Ref<SceneObject> parent = object->Parent()) parent->Send("ReleasePeople", {}, IfUnheard::Ignore);
  shark->AttachToMouth(body);
}

void zvCheckKillMegladon::Explode() {
  if (!shark) return;
  const Ref<FixedJoint> joint = shark->GetFix();
  const Ref<RigidBody> own = Owner()->Get<RigidBody>();
  // Gas that merely lies near the beast, or is no longer held by the joint, does not count.
  if (joint && own && joint->ConnectedBody() == own) shark->HitGasExplosion();
}

void zvSuckController::TriggerStayed(const Ref<Collider>& other) {
  if (const Ref<RigidBody> body = other ? other->AttachedBody() : nullptr) _inside.AddUnique(body);
}

void zvSuckController::PhysicsStep() {
  for (const Ref<RigidBody>& body : _inside) Suck(body);
  // Emptied after each step, so a body that has left is not drawn again unless the trigger reports
  // it anew.
  _inside.Clear();
}

void zvSuckController::Suck(const Ref<RigidBody>& body) {
  constexpr float kTorquePerPower = 200;
  constexpr float kForcePerPower = 100;
  if (!body || !suckTarget || body->IsKinematic() || body->Owner()->Get<zvSharkEvents>()) return;
  body->Owner()->Send("HitFan", {}, IfUnheard::Ignore);
  const Vec3 to = suckTarget->Position() - body->Position();
  const float d = Length(to);
  // Only the sign matters: with power 10 and distance 4, a body at 2.5 m gives 5 and is drawn, one
  // at 0.5 m gives 0 and is left. The pull itself does not fade with distance.
  if (power * (d - kArrival) / maxSuckDist <= 0) return;
  const Vec3 direction = to / d;
  if (body->Mass() < kTurnedMass) body->AddTorque(body->Mass() * direction * power * Clock::kStep * kTorquePerPower);
  body->AddForce(direction * power * Clock::kStep * kForcePerPower);
}

}  // namespace game
