/*
 * Lets an alligator seize what touches its bite trigger, and moves loose bodies with suck zones
 * that a breathing rhythm can drive. A touch is sorted by the kind of body: upright victims are
 * first made to fall, and a limp one goes to Grab, which locks a joint between it and the jaw. The
 * joint's connected body decides whether the mouth is full, while hasFood, foodSource and
 * biteStartTime describe the catch. Separately, zvSuckBreathing turns time into a breath and
 * writes it as power to its zones, which apply it to the bodies inside them.
 */
#include "game/npc/wildlife/alligator_bite.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/ragdoll/ragdoll_limb_unit.h"
#include "game/npc/town/dummy_frog.h"
#include "game/npc/town/npc_light_controller.h"
#include "game/npc/wildlife/alligator_controller.h"
#include "game/npc/wildlife/limb_detection.h"
#include "game/npc/wildlife/shark_events.h"

namespace game {

ZV_DESCRIBE(zvAlligatorBite, "zvNPC") { ZV_FIELDS(alligator, fix, jaw, hasFood, foodSource, biteStartTime); }
ZV_DESCRIBE(zvJawSuckZone, "zvNPC") {
  ZV_FIELDS(suckActive, startActive, capsule, pitchTarget, power, suckTarget, uplift);
  ZV_OPERATIONS(ActivateSuck, DeActivateSuck);
}
ZV_DESCRIBE(zvSuckBreathing, "zvNPC") {
  ZV_FIELDS(suckZones, breath, maxBreath, minBreath, inHaleTime, pauseTime, exhaleTime, suckTime, inited, chin);
  ZV_OPERATIONS(Init);
}

// The bite.

namespace {

/// How many times its authored mass a body weighs: an older frog's limb unit multiplies it as it starts. The bite's
/// limits are for the authored mass, or the weight of the limb alone would tear an older frog free.
float AuthoredMassFactor(const Ref<RigidBody>& body) {
  const auto limb = body->Owner()->Get<zvCharacterV2::zvRagdollLimbUnit>();
  // A factor below 1 counts as 1, so a light limb never lowers the break limits.
  return limb ? std::max(limb->massFactor, 1.0f) : 1;
}

}  // namespace

void zvAlligatorBite::Created() {
  if (fix) fix->SetLinearMotion(JointMotion::Free);
}

float zvAlligatorBite::FeedTime() const { return Clock::Now() - biteStartTime; }

Ref<RigidBody> zvAlligatorBite::GetFoodBody() const { return fix ? fix->ConnectedBody() : nullptr; }

Ref<ConfigurableJoint> zvAlligatorBite::AddJoint() {
  if (!jaw) return nullptr;
  const auto joint = jaw->Owner()->Add<ConfigurableJoint>();
  joint->SetLinearMotion(JointMotion::Free);
  return joint;
}

void zvAlligatorBite::TriggerBegan(const Ref<Collider>& other) {
  if (!alligator || !other || other->IsTrigger()) return;
  const Ref<RigidBody> body = other->AttachedBody();
  if (!body) return;

  if (zvLimbDetection::IsPlayerBody(body)) {
    const Ref<zvFrogData> frog = zvLimbDetection::GetFrogPlayer(body);
    if (!frog) return;
    // The touch that fells a walking frog doesn't also grab it; that takes a later touch, with the
    // frog in RAGDOLL.
    switch (frog->GetMovementState()) {
      case zvFrogMovementState::RAGDOLL: Grab(body, zvFoodSource::FROG); return;
      case zvFrogMovementState::WALKING: frog->GoLimp(); return;
      case zvFrogMovementState::FIXED:
      case zvFrogMovementState::DONEFOR: return;
    }
    return;
  }
  if (zvLimbDetection::IsNPCBody(body)) {
    if (const auto npc = body->Owner()->Get<zvNPCLight>()) {
      npc->Collapse();
      return;
    }
  }
  if (const auto limb = body->Owner()->Get<zvDummyLimb>()) {
    // The limb is told only after a successful grab, so a full mouth leaves it as it was.
    if (Grab(body, zvFoodSource::NPCFROG)) limb->EnterMouth();
    return;
  }
  if (body->Owner()->Get<zvSharkLimb>()) Grab(body, zvFoodSource::SHARK);
}

bool zvAlligatorBite::Grab(const Ref<RigidBody>& body, zvFoodSource source) {
  // The mouth is full only while the joint still connects a body. A flag left over from a lost
  // catch doesn't block the next one and is cleared below.
  if (hasFood && fix && fix->ConnectedBody()) return false;
  hasFood = false;
  if (!fix) fix = AddJoint();
  if (!fix || fix->ConnectedBody() || !body) return false;

  // What a bite takes hangs on joints of its own (a ragdoll's limb, a shark's part). Moved alone to the bite point it
  // would be torn out of them, and their pull would tear this joint at once: it is joined where it lies in the bite.
  fix->anchor = Vec3(-0.9f, 0.1f, 0);
  fix->axis = kForward;
  // With a mass factor of 3 the joint tears at 270 N and 180 N m instead of 90 and 60.
  const float heavier = AuthoredMassFactor(body);
  fix->breakForce = kBreakForce * heavier;
  fix->breakTorque = kBreakTorque * heavier;
  fix->SetLinearMotion(JointMotion::Locked);
  fix->angularXMotion = JointMotion::Limited;
  fix->lowAngularXLimit = -20;
  fix->highAngularXLimit = 20;
  fix->angularYMotion = JointMotion::Free;
  fix->angularZMotion = JointMotion::Locked;
  fix->SetConnectedBody(body);

  hasFood = true;
  foodSource = source;
  biteStartTime = Clock::Now();
  return true;
}

// Suction.

void zvJawSuckZone::Created() {
  if (!startActive) suckActive = false;
  if (!capsule) capsule = Get<CapsuleCollider>();
}

void zvJawSuckZone::TriggerStayed(const Ref<Collider>& other) {
  if (!suckActive || !other || other->IsTrigger()) return;
  const Ref<RigidBody> body = other->AttachedBody();
  // Alligator limbs are left out, or the zone would drag on the animal that carries it.
  if (!body || body->Owner()->Get<zvAlligatorLimb>()) return;
  body->Owner()->Send("HitFan", {}, IfUnheard::Ignore);
  const Vec3 direction = suckTarget ? Normalized(suckTarget->Position() - body->Position()) : Owner()->Forward();
  const Vec3 lift = uplift ? kUp : kZero;
  // A velocity change ignores mass, so light and heavy bodies gain the same speed in a step.
  body->AddForce(lift + direction * power, ForceMode::VelocityChange);
}

// Breathing.

void zvSuckBreathing::Init() {
  if (std::exchange(inited, true)) return;
  suckTime = Clock::Now();
}

float zvSuckBreathing::Goal(float seconds) const {
  const float cycle = inHaleTime + pauseTime + exhaleTime + pauseTime;
  // With the default times a cycle is 5 + 3 + 2 + 3 = 13 s: second 4 gives 1, 6 gives 0, 9 gives
  // -1, 11 gives 0, and 14 wraps to 1 and inhales again.
  if (cycle <= 0) return 0;
  const float p = std::fmod(std::max(seconds, 0.0f), cycle);
  if (p < inHaleTime) return 1;
  if (p < inHaleTime + pauseTime) return 0;
  if (p < inHaleTime + pauseTime + exhaleTime) return -1;
  return 0;
}

void zvSuckBreathing::Frame() {
  Init();
  // Each frame closes a tenth of the gap, so a breath of 1 heading for -1 goes to 0.8, then 0.62.
  breath += (Goal(Clock::Now() - suckTime) - breath) * 0.1f;
  if (chin) {
    Vec3 local = chin->LocalPosition();
    local.y = 1 - breath;
    chin->SetLocalPosition(local);
  }
  const float zonePower = breath >= 0 ? breath * maxBreath : breath * minBreath;
  for (const Ref<zvJawSuckZone>& zone : suckZones)
    if (zone) zone->power = zonePower;
}

}  // namespace game
