/*
 * Moves a creature's limbs between following the bones of an animated rig and falling limp under
 * physics. The stand weight joins the two: SolveRagdoll derives it from the time since standTime,
 * ResolveLimbs hands it to each limb, and the per-step entry points use it to decide whether
 * resolving is still needed. SolveRagdoll therefore has to run before them for a step to see a
 * fresh weight. Init must come first, since nearly everything here walks the limb list, which is
 * empty until it is assigned or gathered.
 */
#include "game/body/ragdoll.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_material.h"
#include "game/props/prop_item.h"
#include "game/wraps/rigs/character_rig.h"

namespace game {

ZV_DESCRIBE(zvRagdollEvent, "zvCharacter") { ZV_FIELDS(eventType, point, rot, mag, message); }
ZV_DESCRIBE(zvRagdollInputState, "zvCharacter") { ZV_FIELDS(jump, jumpHeld, exit); }
ZV_DESCRIBE(zvRagdoll, "zvCharacter") {
  ZV_FIELDS(updateKinematic, limbTag, rootLimb, headLimb, coreLimb, limbPhysicsMaterial, moonlimbPhysicsMaterial,
            limbs);
  ZV_FIELDS(OnEnterRagdoll, OnExitRagdoll, OnPreExitRagdoll, OnRagdollEvent, standWeightSpeed, useDebug, DebugMarker,
            DebugTarget, rigidLayer, limpLayer);
  ZV_OPERATIONS(Init, StartRagdoll, EnterRagdoll, SimulateRagdoll, ExitRagdoll, ForceKinematic, DropBones);
}
ZV_DESCRIBE(zvRagdollFrog, "zvCharacter") {}
ZV_DESCRIBE(zvRagdollPig, "zvCharacter") {}
ZV_DESCRIBE(zvRagdollShark, "zvCharacter") {}
ZV_DESCRIBE(zvRagdollAlligator, "zvCharacter") {}
ZV_DESCRIBE(zvRagdollSnowman, "zvCharacter") {}
ZV_DESCRIBE(zvRagdollDeadFrog, "zvCharacter") { ZV_FIELDS(startActive, displayEyeBalls, eyeBalls); }
ZV_DESCRIBE(zvRagdollSkeleton, "zvCharacter") { ZV_FIELDS(startActive); }

// Each limb's own mass times its factor: limbs of 2 and 3 at a factor of 0.5 give 2.5, where
// unscaledMass gives 5.
float zvRagdoll::mass() const {
  float total = 0;
  EachLimb([&](zvLimb& limb) { total += limb.origionalMass() * limb.massFactor(); });
  return total;
}

float zvRagdoll::unscaledMass() const {
  float total = 0;
  EachLimb([&](zvLimb& limb) { total += limb.origionalMass(); });
  return total;
}

Vec3 zvRagdoll::velocity() const {
  Vec3 sum(0);
  int count = 0;
  EachLimb([&](zvLimb& limb) {
    if (limb.body()) sum += limb.body()->Velocity();
    // A limb without a body still counts, as if at rest: one moving at 2 beside one with no body
    // averages 1.
    ++count;
  });
  return count > 0 ? sum / static_cast<float>(count) : Vec3(0);
}

// Set-up and binding

void zvRagdoll::Init() {
  // The flag is set as it is tested, so a second call does nothing.
  if (std::exchange(inited, true)) return;
  // Has to precede the calls below, which reach only limbs already in the list.
  SetUpLimbs();
  SetRagdollCollisionStatus(false);
  standTime = Clock::Now();
  _standWeight = 0;
  ResolveLimbs();
  ForceKinematic();
}

void zvRagdoll::SetUpLimbs() {
  SetPhysicMaterial();
  // Empty slots go first, so a list holding nothing but nulls counts as empty and is filled from
  // the children.
  limbs.RemoveWhere([](const Ref<zvLimb>& limb) { return !limb; });
  if (limbs.IsEmpty()) {
    for (const Ref<zvLimb>& limb : GetAllInChildren<zvLimb>()) {
      limb->SetRagdoll(this);
      limbs.Add(limb);
      limb->Init();
    }
  }
  // Stable, so that limbs which compare equal keep the order in which they were found.
  std::ranges::stable_sort(
      limbs, [](const Ref<zvLimb>& x, const Ref<zvLimb>& y) { return zvLimbTierComparison::Compare(*x, *y) < 0; });
  // Ids are positions in the sorted list, so adding or reordering limbs later leaves them stale
  // until this runs again.
  for (int index = 0; index < limbs.Count(); ++index) limbs[index]->limbId = index;
}

void zvRagdoll::SetPhysicMaterial() {
  // With no material assigned, the colliders keep their own. Otherwise all child colliders are
  // changed, including those that belong to no limb.
  if (!limbPhysicsMaterial) return;
  for (const Ref<Collider>& collider : GetAllInChildren<Collider>()) collider->material = limbPhysicsMaterial;
}

void zvRagdoll::SyncToRig(const Ref<zvCharacterRig>& rig) {
  if (!rig) return;
  EachLimb([&](zvLimb& limb) {
    auto& byRig = limb.boneTransformByRig();
    // The lookup result is stored under the rig's id whatever it is, so switching back to an
    // earlier rig costs no search by name.
    if (!byRig.Contains(rig->id)) byRig.Set(rig->id, rig->GetBoneByName(limb.limbName()));
    limb.boneTransform = byRig.Get(rig->id);
  });
}

Ref<zvBipedLimb> zvRagdoll::GetLimbByBodyPart(HumanBone bone) const {
  // An assigned root or head limb answers at once, even if it is no biped limb and the result is
  // null; the list is not searched then.
  if (bone == HumanBone::Hips && rootLimb) return rootLimb.As<zvBipedLimb>();
  if (bone == HumanBone::Head && headLimb) return headLimb.As<zvBipedLimb>();
  for (const Ref<zvLimb>& limb : limbs) {
    const Ref<zvBipedLimb> biped = limb.As<zvBipedLimb>();
    if (biped && biped->boneId == bone) return biped;
  }
  return nullptr;
}

// Regimes

void zvRagdoll::StartRagdoll() {
  standTime = Clock::Now();
  SetPhysicMaterial();
  MarkLimbs();
  ResolveLimbs();
  if (prop) hasProp = true;
}

void zvRagdoll::EnterRagdoll() {
  SetRagdollCollisionStatus(false);
  // Full weight makes ResolveLimbs take the unweighted Resolve, so the limbs do not start their
  // fall from a half-finished blend.
  _standWeight = 1;
  ResolveLimbs();
  MarkLimbs();
  SetLimp();
  // Listeners are told last, when the limbs are already limp and colliding.
  OnEnterRagdoll();
}

void zvRagdoll::SimulateRagdoll() {
  // Unlike EnterRagdoll, this neither resolves the limbs nor raises OnEnterRagdoll.
  _standWeight = 1;
  if (prop) hasProp = true;
  SetLimp();
}

void zvRagdoll::SetLimp() {
  // GetRagdollTime counts from here.
  _ragdollStartTime = Clock::Now();
  EachLimb([](zvLimb& limb) {
    limb.UseGravity(true);
    limb.SetKinematic(false);
  });
  SetRagdollCollisionStatus(true);
}

void zvRagdoll::ExitRagdoll() {
  // Raised before anything changes, so listeners still find the limbs as the fall left them.
  OnPreExitRagdoll();
  standTime = Clock::Now();
  // The blend back to the rig starts from nothing and grows as SolveRagdoll runs.
  _standWeight = 0;
  ReverseLimbs();
  if (!updateKinematic) {
    SetRagdollCollisionStatus(false);
    standTime = Clock::Now();
    _standWeight = 0;
  }
  EachLimb([](zvLimb& limb) {
    limb.RemoveExtraJoints();
    limb.MarkLimb();
    limb.SetKinematic(true);
    limb.UseGravity(false);
    limb.UnFixBody();
  });
  OnExitRagdoll();
}

void zvRagdoll::Deactivate() {
  _ragdollStartTime = Clock::Now();
  EachLimb([](zvLimb& limb) {
    // Gravity does not move a kinematic body, so this setting shows only once the limb is made
    // non-kinematic.
    limb.UseGravity(true);
    limb.SetKinematic(true);
  });
}

void zvRagdoll::ForceKinematic() {
  EachLimb([](zvLimb& limb) {
    limb.SetKinematic(true);
    limb.UseGravity(false);
  });
}

// Leaves the limbs to physics but without gravity, unlike SetLimp.
void zvRagdoll::ForceNonKinematic() {
  EachLimb([](zvLimb& limb) {
    limb.SetKinematic(false);
    limb.UseGravity(false);
  });
}

void zvRagdoll::SetRagdollCollisionStatus(bool status) {
  EachLimb([&](zvLimb& limb) { limb.SetLimbCollisions(status); });
}

void zvRagdoll::SetCollisionWithRagdollStatus(const Ref<RigidBody>& rb, bool status) {
  if (!rb) return;
  const auto solid = [](const Ref<Collider>& collider) { return collider->IsEnabled() && !collider->IsTrigger(); };
  for (const Ref<Collider>& mine : GetAllInChildren<Collider>()) {
    if (!solid(mine)) continue;
    for (const Ref<Collider>& other : rb->GetAllInChildren<Collider>()) {
      // Colliders on the same body are left out, as are those of the other object that have no
      // body. IgnoreCollision takes the opposite sense, hence the negation: a status of true lets
      // the pair collide.
      if (solid(other) && other->AttachedBody() && mine->AttachedBody() != other->AttachedBody())
        IgnoreCollision(mine, other, !status);
    }
  }
}

// Blending

void zvRagdoll::MarkLimbs() {
  EachLimb([](zvLimb& limb) { limb.MarkLimb(); });
}

void zvRagdoll::ResolveLimbs() {
  // Below 1 the limb gets the weight; at 1 it takes the overload without one.
  EachLimb([this](zvLimb& limb) { _standWeight < 1 ? limb.Resolve(_standWeight) : limb.Resolve(); });
  forceUpdateLimbs = false;
}

void zvRagdoll::InverseResolve(float passed) {
  // Capped above only; a negative value passes through unchanged.
  const float clamped = std::min(passed, 1.0f);
  EachLimb([&](zvLimb& limb) { limb.InverseResolve(clamped); });
}

void zvRagdoll::ReverseLimbs() {
  EachLimb([](zvLimb& limb) { limb.Reverse(); });
}

void zvRagdoll::ForceLimbUpdate() {
  _standWeight = 1;
  ResolveLimbs();
}

void zvRagdoll::SolveRagdoll() {
  // Death freezes the stand weight at its last value.
  if (isDead) return;
  if (DebugMarker) {
    const bool show = DebugTarget && useDebug;
    if (show) DebugMarker->SetPose(DebugTarget->Position(), DebugTarget->Rotation());
    DebugMarker->SetActive(show);
  } else {
    useDebug = false;
  }
  // With a speed of 0.8, 0.2 seconds after standTime gives 0.25, and 0.8 seconds or more gives 1.
  // A speed of zero or less means no blend and avoids the division.
  _standWeight = standWeightSpeed > 0 ? Clamp01((Clock::Now() - standTime) / standWeightSpeed) : 1;
}

void zvRagdoll::ResetStandTime(bool immediate) {
  if (!immediate) return ResetStandTime();
  // At full weight UpdateAsPlacement would skip the limbs, so this asks it for one more resolve;
  // ResolveLimbs clears the flag.
  forceUpdateLimbs = true;
  // Two whole durations back: at 0.8 the start lies 1.6 seconds ago, the ratio is 2 and clamps to
  // 1. The weight itself changes at the next SolveRagdoll.
  standTime = Clock::Now() - 2 * standWeightSpeed;
}

void zvRagdoll::SetToPlacement(bool immediate) {
  ResetStandTime(immediate);
  MarkLimbs();
}

// Per-step entry points

void zvRagdoll::UpdateState() {
  // A request to exit has no effect while the head is under water.
  if (input.exit && !IsSubmerged()) ExitRagdoll();
}

// Without a head limb the ragdoll counts as not submerged.
bool zvRagdoll::IsSubmerged() { return headLimb && headLimb->IsSubmerged(); }

void zvRagdoll::UpdateAsRagdoll() {
  if (updateKinematic) MarkLimbs();
}

void zvRagdoll::UpdateAsPlacement() {
  // Once the blend is complete and updateKinematic is off, the limbs are left alone unless an
  // update was forced.
  if (updateKinematic || _standWeight < 1) {
    ForceKinematic();
    ResolveLimbs();
  } else if (forceUpdateLimbs) {
    ResolveLimbs();
  }
}

void zvRagdoll::UpdateAsAnimating() {
  if (updateKinematic || _standWeight < 1) ResolveLimbs();
}

// Forces

void zvRagdoll::ApplyMovementForce(const Vec3& force, ForceMode forceMode) {
  const Ref<RigidBody> head = headLimb ? headLimb->body() : nullptr;
  if (!head) return;
  if (head->IsSleeping()) head->WakeUp();
  head->AddForce(force, forceMode);
}

void zvRagdoll::SetVelocity(const Vec3& v) {
  EachLimb([&](zvLimb& limb) { limb.SetVelocity(v); });
}

void zvRagdoll::AddForce(const Vec3& force) {
  EachLimb([&](zvLimb& limb) { limb.AddForce(force); });
}

void zvRagdoll::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
  EachLimb([&](zvLimb& limb) { limb.AddForceAtPosition(force, position, mode); });
}

void zvRagdoll::AddExplosiveForce(float explosionForce, const Vec3& position, float explosionRadius,
                                  float upwardModifier, ForceMode mode) {
  EachLimb(
      [&](zvLimb& limb) { limb.AddExplosiveForce(explosionForce, position, explosionRadius, upwardModifier, mode); });
}

void zvRagdoll::StartAddingForce(float f, float t, const Vec3& dir, bool useTime) {
  EachLimb([&](zvLimb& limb) { limb.StartAddingForce(f, t, dir, useTime); });
}

void zvRagdoll::StartAddingImpactForce(float f, float t, const Vec3& dir) {
  EachLimb([&](zvLimb& limb) { limb.StartAddingImpactForce(f, t, dir); });
}

// Fire and events

void zvRagdoll::HitByFire() { OnRagdollEvent({.eventType = zvRagdollEventType::FIRE, .message = "start"}); }

void zvRagdoll::EndBurning() { OnRagdollEvent({.eventType = zvRagdollEventType::FIRE, .message = "end"}); }

// Plays nothing itself; it reports the place and strength of the impact to the listeners of
// OnRagdollEvent.
void zvRagdoll::MakeImpactSound(float colMag, const Vec3& position, const Quat& rotation) {
  OnRagdollEvent({.eventType = zvRagdollEventType::IMPACT, .point = position, .rot = rotation, .mag = colMag});
}

void zvRagdoll::DropBones() {
  EachLimb([](zvLimb& limb) { limb.OnDropLimb(); });
}

// Queries

Ref<RigidBody> zvRagdoll::GetParentBody() const { return rootLimb ? rootLimb->body() : Get<RigidBody>(); }

Ref<SceneObject> zvRagdoll::GetTargetTransform() const { return rootLimb ? rootLimb->Owner() : Owner(); }

List<Ref<RigidBody>> zvRagdoll::GetRigidbodysForThrow() const { return GetAllInChildren<RigidBody>(); }

template <class Visit>
void zvRagdoll::EachPair(const List<Ref<zvLimb>>& targetLimbs, Visit visit) {
  for (const Ref<zvLimb>& target : targetLimbs) {
    if (!target) continue;
    EachLimb([&](zvLimb& own) {
      if (own.Owner()->Name() == target->Owner()->Name()) visit(own, target);
    });
  }
}

void zvRagdoll::CopyLimbPositions(const List<Ref<zvLimb>>& targetLimbs, bool /*worldspace*/) {
  EachPair(targetLimbs, [](zvLimb& own, const Ref<zvLimb>& target) { own.CopyLimbPosition(target); });
}

void zvRagdoll::CopyLimbVelocities(const List<Ref<zvLimb>>& targetLimbs, bool /*worldspace*/) {
  EachPair(targetLimbs, [](zvLimb& own, const Ref<zvLimb>& target) { own.CopyLimbVelocity(target); });
}

void zvRagdoll::ReleaseAfterTime(float delay) { Start(Release(delay)); }

Routine zvRagdoll::Release(float delay) {
  co_await Seconds(delay);
  // The limbs are walked after the wait, so this acts on the list as it is by then.
  EachLimb([](zvLimb& limb) { limb.WeakenJoint(); });
}

// Species

void zvRagdollDeadFrog::Started() {
  if (startActive) StartRagdoll();
}

void zvRagdollDeadFrog::StartRagdoll() {
  // Hidden before the base call, so the eyeballs are gone by the time the limbs are set up.
  if (!displayEyeBalls) {
    for (const Ref<zvEyeBall>& eye : eyeBalls) {
      if (eye) eye->Owner()->SetActive(false);
    }
  }
  Base::StartRagdoll();
}

void zvRagdollSkeleton::Started() {
  if (startActive) StartRagdoll();
}

void zvRagdollSkeleton::StartRagdoll() {
  Base::StartRagdoll();
  // A skeleton that is merely started does not collide; EnterRagdoll turns collisions on.
  SetRagdollCollisionStatus(false);
}

void zvRagdollSkeleton::EnterRagdoll() {
  Base::EnterRagdoll();
  SetRagdollCollisionStatus(true);
  // The limbs fall joined for the first 0.1 seconds, and then each joint is weakened.
  ReleaseAfterTime(kReleaseDelay);
}

}  // namespace game
