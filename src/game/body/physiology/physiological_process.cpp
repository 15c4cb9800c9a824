/*
 * Gives body parts their working behaviour: looking for things to do, emitting effects, drawing a
 * speed trail and taking impacts. The shared base finds the piece on its object, then the wearer's
 * physiology through the piece's assembler, and from there the creature type and world object.
 * These links are looked up on demand, so a process can exist before its piece is worn. Flesh uses
 * them to pass damage to the wearer's health and to choose an impact effect.
 */
#include "game/body/physiology/physiological_process.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/trail_renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/core/objects/object.h"
#include "game/core/objects/object_scanner.h"
#include "game/core/objects/scan_result.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/npc/bots/health_manager.h"
#include "game/wraps/physiology_asset.h"
#include "game/wraps/rigs/character_rig.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/wraps_assembler.h"

namespace game {

ZV_DESCRIBE(zvPhysiologicalProcess, "zvWRAPS.physiology") {}
ZV_DESCRIBE(zvVision, "zvWRAPS.physiology") { ZV_FIELDS(scanRadius); }
ZV_DESCRIBE(zvAnus, "zvWRAPS.physiology") {
  ZV_FIELDS(managerId, emitterId);
  ZV_OPERATIONS(Fart);
}
ZV_DESCRIBE(zvMouth, "zvWRAPS.physiology") {}
ZV_DESCRIBE(zvContrail, "zvWRAPS.physiology") { ZV_FIELDS(trailPrefab, trail, minVelocity); }
ZV_DESCRIBE(zvFleshImpact, "zvWRAPS.physiology") { ZV_FIELDS(damageMultiplier, damageTier); }
ZV_DESCRIBE(zvSnowImpact, "zvWRAPS.physiology") {}

Ref<zvPhysiologyAsset> zvPhysiologicalProcess::asset() {
  // Only a found piece is remembered; a failed lookup is tried again on the next call.
  if (!_asset) _asset = Get<zvPhysiologyAsset>();
  return _asset;
}

Ref<zvAvatarPhysiology> zvPhysiologicalProcess::physiology() {
  // Read anew while the piece has an assembler, so a change of wearer is followed; without one,
  // the last known physiology is returned.
  if (asset() && asset()->assembler) _physiology = asset()->assembler->physiology();
  return _physiology;
}

zvCreatureType zvPhysiologicalProcess::creatureType() {
  const Ref<zvAvatarPhysiology> owner = physiology();
  // FROG is also the answer when there is no physiology or rig manager, which makes GetImpactName
  // choose "blood" for an unworn piece.
  return owner && owner->rigManager() ? owner->rigManager()->creatureType : zvCreatureType::FROG;
}

Ref<zvObject> zvPhysiologicalProcess::obj() {
  if (_obj) return _obj;
  // An unworn piece belongs to whatever object stands above it. Once found, that object stays the
  // answer, even if the piece is worn later.
  if (!physiology()) return _obj = zvObject::ScanUpwardForzvObject(Owner());
  // A physiology without an avatar gives null, and the next call tries again.
  if (physiology()->avatar()) _obj = physiology()->avatar()->obj();
  return _obj;
}

Ref<SceneObject> zvPhysiologicalProcess::ballisticImpactParent() {
  return asset() && Owner()->Parent() ? Owner()->Parent() : nullptr;
}

void zvPhysiologicalProcess::Init() {
  // The flag is set in the same step as it is tested, so later calls do nothing.
  if (std::exchange(inited, true)) return;
  LogInfo("INIT PHYSIOLOGIVCAL PROCEDSSS");
}

// Vision

List<std::shared_ptr<zvInteractionFocusEntry>> zvVision::ScanInteractions() const {
  return zvObjectScanner::FindInteractionFocus(lookPosition(), lookDirection(), scanRadius).entries;
}

List<std::shared_ptr<zvObjectFocusEntry>> zvVision::ScanObjects() const {
  return zvObjectScanner::FindObjectFocus(lookPosition(), lookDirection(), scanRadius).entries;
}

// Never returns 0: equal distances in front give -1 both ways, and two entries behind give 1 both
// ways. ResolveOrder therefore asks in both directions and counts such pairs as ties. For
// distances 2 and 3 in front, the answers are -1 and 1, so the nearer goes first.
int zvVision::CompareTo(const zvScanResult& x, const zvScanResult& y) {
  if (x.inView != y.inView) return x.inView ? -1 : 1;
  const bool xInFront = x.dot >= 0;
  const bool yInFront = y.dot >= 0;
  if (xInFront && yInFront) return x.distance <= y.distance ? -1 : 1;
  return xInFront ? -1 : 1;
}

// Anus

void zvAnus::Fart() { zvEmitterManager::Emit(managerId, emitterId, Owner()->Position(), Owner()->Up()); }

// Contrail

void zvContrail::SetRelativeVelocity(float speed) {
  // Stored before the checks, so relativeVelocity is right even with no trail in use.
  _relativeVelocity = speed;
  if (!trail || !useTrail) return;
  if (speed <= minVelocity) {
    trail->lifetime = 0;
    trail->emitting = false;
    return;
  }
  trail->emitting = true;
  // With a minimum of 20, speed 30 gives 0.4, raised to 1; speed 70 gives 2; from 82.5 upwards it
  // stays at 2.5.
  trail->lifetime = Clamp((speed - minVelocity) * kSecondsPerSpeed, kShortestTrail, kLongestTrail);
}

void zvContrail::ActivateContrail() {
  // The prefab is copied only while there is no trail, so later activations reuse the first one.
  // The copy is a child of this object and moves with it.
  if (trailPrefab && !trail) {
    const Ref<SceneObject> copy = Instantiate(trailPrefab, Owner()->Position(), Owner()->Rotation(), Owner());
    trail = copy->GetInChildren<TrailRenderer>();
    hasTrails = true;
  }
  StartTrail();
}

void zvContrail::DeactivateContrail() { StopTrail(); }

void zvContrail::StartTrail() {
  // Set even without a trail, since SetRelativeVelocity leaves the trail alone while this is
  // false.
  useTrail = true;
  if (!trail) return;
  trail->emitting = true;
  trail->Owner()->SetActive(true);
}

void zvContrail::StopTrail() {
  useTrail = false;
  if (!trail) return;
  trail->Owner()->SetActive(false);
  trail->emitting = false;
}

// Flesh

const List<Ref<Collider>>& zvFleshImpact::colliders() {
  // The optional tells "not listed yet" from "listed and empty", so an object without colliders is
  // searched once. Colliders added afterwards are not picked up.
  if (!_colliders) _colliders = GetAll<Collider>();
  return *_colliders;
}

void zvFleshImpact::AssignToRig(const Ref<zvCharacterRig>& rig) {
  // No rig counts as not allowed, so the colliders are then switched off.
  const bool allowed = rig && rig->allowImpactColliders;
  for (const Ref<Collider>& collider : colliders()) {
    if (collider) collider->SetEnabled(allowed);
  }
  // The base version is not called, so the process is activated here.
  ActivateProcess();
}

void zvFleshImpact::BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) {
  if (physiology()) physiology()->health()->ProcessBallisticImpact(impact, damageTier, impactMultiplier);
}

std::string zvFleshImpact::GetImpactName() {
  const Ref<zvAvatarPhysiology> owner = physiology();
  // Checked before the creature type, so the dead give no blood effect.
  if (owner && owner->avatar() && owner->avatar()->isDead()) return "default";
  return creatureType() == zvCreatureType::FROG ? "blood" : "red_blood";
}

void zvFleshImpact::ApplyForceAtPosition(const Vec3& worldPosition, const Vec3& impactForce, ForceMode mode) {
  const Ref<zvAvatarPhysiology> owner = physiology();
  const Ref<zvAvatarControllerManager> controllers = owner ? owner->controllerManager() : nullptr;
  // Goes limp before the push, so that the force meets a body already released.
  if (controllers && controllers->activeController) controllers->activeController->ForceLimp();
  List<Ref<RigidBody>> bodies;
  for (const Ref<Collider>& collider : OverlapSphere(worldPosition, kPushRadius)) {
    // A body with several colliders in the sphere is listed once, or it would be pushed once for
    // each. Each listed body gets the full force, not a share, whoever it belongs to.
    if (const Ref<RigidBody> body = collider->AttachedBody()) bodies.AddUnique(body);
  }
  for (const Ref<RigidBody>& body : bodies) body->AddForceAtPosition(impactForce, worldPosition, mode);
  LogInfo("bullet  impact {}", bodies.Count());
}

// Replaces the flesh version entirely, so a hit on snow makes no one go limp either.
void zvSnowImpact::ApplyForceAtPosition(const Vec3& /*worldPosition*/, const Vec3& /*impactForce*/,
                                        ForceMode /*mode*/) {
  LogInfo("request for SNOW impact force");
}

}  // namespace game
