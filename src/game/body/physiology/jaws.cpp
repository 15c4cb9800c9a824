/*
 * Moves a mouth bone, bites by casting an impact ahead of the jaws, and holds a light enough body
 * that the bite finds; a separate sucker pulls and spins bodies. InitAsset subscribes JawImpact to
 * the detector, so Bite leads back into JawImpact, which picks the body and starts the hold timer.
 * ProcessPhysics then drives that body to the fixed point, while ProcessUpdate turns the mouth
 * according to jawState. AssignToRig has to find the mouth bone before ProcessUpdate does
 * anything.
 */
#include "game/body/physiology/jaws.h"

#include <numbers>

#include "engine/physics/collider.h"
#include "game/avatar/avatar.h"
#include "game/body/physiology/physiological_process.h"
#include "game/core/objects/creature_object_handler.h"
#include "game/core/objects/object.h"
#include "game/mechanics/physics/body_helper.h"
#include "game/weapons/ballistics/shark_jaw_impact_detection.h"
#include "game/wraps/physiology_asset.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_options.h"
#include "game/wraps/wraps_assembler.h"

namespace game {

ZV_DESCRIBE(zvCharacterJaws, "zvWRAPS.physiology") {
  ZV_FIELDS(closed, open, biteReach, biteDuration, fixedPoint, jawImpact, lerpSpeed);
  ZV_OPERATIONS(Bite);
}
ZV_DESCRIBE(zvJaws, "zvWRAPS.physiology") {}
ZV_DESCRIBE(zvJawBiter, "zvWRAPS.physiology") {}
ZV_DESCRIBE(zvJawClamp, "zvWRAPS.physiology") {}
ZV_DESCRIBE(zvJawSucker, "zvWRAPS.physiology") { ZV_FIELDS(power, clamp, targetPosition); }
ZV_DESCRIBE(zvJawSuckDetection, "zvWRAPS.physiology") { ZV_FIELDS(jawSucker); }
ZV_DESCRIBE(zvJawTarget, "zvWRAPS.physiology") { ZV_FIELDS(inUse); }

namespace {

constexpr float kBiteRest = 0.6f;  ///< Of a bite's duration, before the next.
constexpr float kBiteDepth = 1.5f;
constexpr float kHoldStabilisation = 15;
constexpr float kSpin = 200;
constexpr float kPull = 100;

}  // namespace

// Keeps the last scale read, so a rig without options yields that value, or 1 if none was ever
// read.
float zvCharacterJaws::scaleFactor() {
  const Ref<zvCharacterRigManager> rigs = rigManager();
  if (rigs && rigs->hasOptions()) _scaleFactor = rigs->rigOptions->GetScale();
  return _scaleFactor;
}

void zvCharacterJaws::InitAsset(const Ref<zvWRAPSAsset>& piece) {
  Base::InitAsset(piece);
  jawState = zvCharacterJawState::CLOSED;
  // What a bite finds comes back here.
  if (jawImpact) jawImpact->OnImpact.AddOnce(this, &Self::JawImpact);
}

void zvCharacterJaws::AssignToRig(const Ref<zvCharacterRig>& rig) {
  Base::AssignToRig(rig);
  // Cleared first, so that a new rig without a mouth does not go on turning the old rig's bone.
  hasMouth = false;
  mouth = nullptr;
  // The search starts at the parent, so it also reaches nodes beside this piece. There is no early
  // exit: if several are named "mouth", the last one visited wins.
  if (const Ref<SceneObject> parent = Owner()->Parent()) {
    for (const Ref<SceneObject>& node : parent->Tree()) {
      if (node->Name() == "mouth") mouth = node;
    }
  }
  hasMouth = static_cast<bool>(mouth);
  if (hasMouth) LogInfo("has a mouth ..");
  if (jawImpact) jawImpact->radius = scaleFactor() * 0.5f;
}

void zvCharacterJaws::SetState(zvCharacterJawState state) {
  // Asking for ATTACK again while attacking leaves the timer running, so the mouth's swing does
  // not jump back to its start.
  if (state == jawState) return;
  jawState = state;
  if (state == zvCharacterJawState::ATTACK) attackTime().Restart();
}

void zvCharacterJaws::ProcessUpdate(const Ref<zvAvatar>& wearer) {
  if (!hasMouth) return;
  MoveMouth();
  Base::ProcessUpdate(wearer);
}

void zvCharacterJaws::MoveMouth() {
  using enum zvCharacterJawState;
  if (jawState == ATTACK) {
    // The remainder makes the attack repeat every biteDuration until the state changes.
    const float t = Clamp(std::fmod(attackTime().Seconds(), biteDuration), 0.0f, biteDuration);
    // Half a sine wave goes from closed to open and back. With 10, 50 and 0.5 seconds, the mouth
    // is at 10 at the start, 50 at 0.25 seconds and near 10 again at the end.
    mouthValue = closed + (open - closed) * std::sin(std::numbers::pi_v<float> * t / biteDuration);
  } else {
    // The remaining state, BITE, rests halfway, at 30 for the default 10 and 50, as if round the
    // catch.
    const float target = jawState == OPEN ? open : (jawState == CLOSED ? closed : closed + (open - closed) * 0.5f);
    mouthValueTarget = target;
    // Covers a share of the remaining gap each frame, so it slows as it nears the target: from 10
    // towards 50, a 0.02 second frame adds 0.8.
    mouthValue += Clock::Delta() * (target - mouthValue);
  }
  const Vec3 euler = mouth->LocalEuler();
  mouth->SetLocalEuler({euler.x, euler.y, mouthValue});
}

void zvCharacterJaws::ProcessPhysics(const Ref<zvAvatar>& wearer) {
  Base::ProcessPhysics(wearer);
  // The hold time runs from the catch, and the body is driven only while it is below kHoldSeconds.
  if (hasTargetBody && holdTime().Seconds() < kHoldSeconds && targetBody) targetBody->MoveToTransform(fixedPoint, true);
}

void zvCharacterJaws::Bite() {
  // With the default duration of 0.5, a call within 0.3 seconds of the last bite is ignored.
  if (biteTime().Seconds() <= kBiteRest * biteDuration) return;
  biteTime().Restart();
  if (!jawImpact) return;
  List<int> ignore;
  // The biter's own object is left out, so that it does not bite itself.
  if (avatar() && avatar()->obj()) ignore.Add(avatar()->obj()->id);
  const float scale = scaleFactor();
  // The start lies behind the jaws, so that things already at the mouth can be met. At scale 1
  // that is 1.5 units back, with 2.25 passed as the last argument.
  jawImpact->ProcessImpacts(ignore, Owner()->Position() - Owner()->Forward() * biteReach * scale, Owner()->Forward(),
                            biteReach * kBiteDepth * scale);
}

void zvCharacterJaws::JawImpact(const zvBallisticImpact& impact) {
  if (!impact.hasReceiver()) return;
  Ref<RigidBody> candidate;
  // The exact type is compared, so derived kinds such as zvSnowImpact are neither shoved nor used
  // to find a parent body.
  if (const Ref<zvFleshImpact> flesh = impact.receiverComponent.As<zvFleshImpact>();
      flesh && &flesh->GetType() == &zvFleshImpact::StaticType()) {
    const Ref<zvObject> prey = flesh->asset() && flesh->asset()->assembler && flesh->asset()->assembler->avatar()
                                   ? flesh->asset()->assembler->avatar()->obj()
                                   : nullptr;
    const Ref<SceneObject> parent = flesh->Owner()->Parent();
    // A part with a multiplier of at least 1 offers its parent's body; otherwise the body that was
    // hit is used below.
    if (flesh->damageMultiplier >= 1 && parent && parent->Get<RigidBody>()) candidate = parent->Get<RigidBody>();
    // The shove comes before the checks on catching, so living prey is pushed even when the jaws
    // are full or it is too heavy to hold.
    if (prey && prey->IsCreature() && !prey->isShark() && !prey->isDead()) {
      if (const auto handler = prey->physicsSystem().As<zvCreatureObjectHandler>())
        handler->AddBodyForce(Owner()->Forward() * kShove, ForceMode::Impulse);
    }
  }
  if (!candidate && impact.hasBody()) candidate = impact.body;
  // One catch at a time: a body already held is kept, and a mass of exactly 100 is already too
  // much.
  if (hasTargetBody || !candidate || candidate->Mass() >= kMostCaughtMass) return;
  // A body marked by some jaws cannot be taken while its mark is in use.
  if (const Ref<zvJawTarget> taken = candidate->Get<zvJawTarget>(); taken && taken->inUse) return;
  hasTargetBody = true;
  holdTime().Restart();
  jawState = zvCharacterJawState::BITE;
  targetBody = candidate->Get<zvBodyHelper>();
  // A helper already on the body keeps its own stabilisation; only a newly added one gets these
  // values.
  if (!targetBody) {
    targetBody = candidate->Owner()->Add<zvBodyHelper>();
    targetBody->stabilization = {.vStabilizationSpeed = kHoldStabilisation,
                                 .vStability = 1,
                                 .fStabilizationSpeed = kHoldStabilisation,
                                 .fStability = 1};
  }
  candidate->Owner()->GetOrAdd<zvJawTarget>()->inUse = true;
  heldTargetPosition = candidate->Position();
}

void zvJawSucker::InitAsset(const Ref<zvWRAPSAsset>& piece) {
  Base::InitAsset(piece);
  activeSuck = true;
  // A clamp that was assigned beforehand takes precedence over the one on this object.
  if (!clamp) clamp = Get<zvJawClamp>();
  const Ref<zvCharacterRigManager> rigs = rigManager();
  if (rigs && rigs->hasOptions()) {
    powerMagnification = rigs->rigOptions->GetScale();
    scaleMagnification = rigs->rigOptions->GetScale();
  }
}

void zvJawSucker::ProcessSuck(const Ref<Collider>& other) {
  if (!Owner()->IsActive() || !activeSuck || !other) return;
  // Done before the body check, so a creature goes limp even if the touched collider has no rigid
  // body.
  if (const Ref<zvObject> creature = zvObject::ScanUpwardForzvObject(other->Owner());
      creature && creature->IsCreature())
    creature->ForceLimp();
  const Ref<RigidBody> body = other->AttachedBody();
  if (!body) return;
  // Torque grows with mass: at power 10 and a 0.02 second step, mass 1 gets 40 and mass 2 gets 80
  // about the forward axis.
  if (body->Mass() < kMostSpunMass) body->AddTorque(body->Mass() * Owner()->Forward() * power * Clock::Delta() * kSpin);
  if (!targetPosition) return;
  const Vec3 toward = targetPosition->Position() - body->Position();
  const float distance = Length(toward);
  // Prevents a division by zero in the direction when the body is at the target.
  if (distance <= 1e-5f) return;
  // The pull grows with distance. At distance 2, power 10, scale 1 and a 0.02 second step it is
  // 20; at scale 2 it is still 20, since InitAsset sets both magnifications alike and they cancel
  // out.
  body->AddForce((distance / (2 * scaleMagnification)) * (toward / distance) * power * powerMagnification *
                 Clock::Delta() * kPull);
}

}  // namespace game
