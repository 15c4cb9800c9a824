/*
 * Ties one limb's physics body to an animated bone and moves it between following the animation
 * and being simulated. Init caches the parts, scales the mass and leaves the body kinematic;
 * SetKinematic then switches the regime along with the collision layers. For a blend, MarkLimb
 * stores the starting pose and the timed Resolve or InverseResolve goes from there towards the
 * bone, keeping the result in bonePos and boneRot for the Force methods. The rest pushes the body,
 * fastens and releases joints, passes fire on to the ragdoll and adapts gravity for limbs in
 * water.
 */
#include "game/body/limb.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/body/limb_components.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/ragdoll.h"
#include "game/core/objects/object.h"
#include "game/core/objects/physics_system.h"
#include "game/core/tween.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/environment/water/water_manager.h"
#include "game/mechanics/physics/body_helper.h"
#include "game/mechanics/physics/physics_tool_box.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_options.h"

namespace game {

ZV_DESCRIBE(zvLimb, "zvCharacter") {
  ZV_FIELDS(tier, colliders, _limbName, OnUpdateLimbKinematicStatus, OnDropLimb, cj);
  ZV_OPERATIONS(WeakenJoint, RemoveExtraJoints, ReleaseBody, UnFixBody);
}
ZV_DESCRIBE(zvBipedLimb, "zvCharacter") { ZV_FIELDS(boneId, bipedBoneTransfrom); }
ZV_DESCRIBE(zvLimbFrog, "zvCharacter") { ZV_FIELDS(limbType); }
ZV_DESCRIBE(zvLimbPig, "zvCharacter") {}
ZV_DESCRIBE(zvLimbSnow, "zvCharacter") {}
ZV_DESCRIBE(zvLimbAquatic, "zvCharacter") { ZV_FIELDS(desiredUseGravity); }
ZV_DESCRIBE(zvLimbShark, "zvCharacter") {}
ZV_DESCRIBE(zvLimbAlligator, "zvCharacter") {}
ZV_DESCRIBE(zvEyeBall, "zvCharacter") { ZV_FIELDS(body); }

namespace {

constexpr float kPlainDrag = 0.1f;
constexpr float kNoForce = 1e-5f;
constexpr float kImpactFreeMass = 2;  ///< Limbs this light or lighter are not pushed by impacts.
constexpr float kImpactMassFactor = 0.125f;
constexpr float kWeakBreakForce = 30;
constexpr float kWeakBreakTorque = 80;
constexpr float kFixTorquePerKilogram = 10;
constexpr float kFixDrive = 45;
constexpr float kDustSpeedSquared = 49;  ///< A relative speed of 7 m/s.
constexpr float kDustInterval = 0.1f;

/// The ease-out-back curve that carries a limb onto its bone, with its overshoot clipped.
float ClampedOutBack(float t) { return Clamp01(zvTween::Float(t, zvTweenMode::OutBack)); }

}  // namespace

const std::string& zvLimb::limbName() {
  // The object's name is taken once, at the first call, so renaming the object later does not
  // change it.
  if (_limbName.empty()) _limbName = Owner()->Name();
  return _limbName;
}

Ref<RigidBody> zvLimb::body() {
  if (!_body) _body = Get<RigidBody>();
  return _body;
}

Ref<zvBodyHelper> zvLimb::bodyHelper() {
  if (!_bodyHelper && hasBodyHelper) {
    _bodyHelper = Get<zvBodyHelper>();
    // A failed search clears the flag, so a limb without a helper searches once and not on each
    // call.
    hasBodyHelper = static_cast<bool>(_bodyHelper);
  }
  return _bodyHelper;
}

Ref<zvObject> zvLimb::obj() {
  // With a body the owner is looked up through that body, without one by walking up from the
  // limb's object. A miss is not remembered, and the next call tries again.
  if (!_obj) _obj = body() ? zvObject::FindzvObjectForBody(body()) : zvObject::ScanUpwardForzvObject(Owner());
  return _obj;
}

Ref<zvCharacterRigManager> zvLimb::rigManager() {
  // Only a success is cached. Each failed call logs the first link of the chain that is missing
  // and returns null, so callers must cope with a limb that has no rig yet.
  if (_rigManager) return _rigManager;
  const Ref<zvObject> owner = obj();
  if (!owner) return LogInfo("NO OBJ FOUND"), nullptr;
  if (!owner->IsCreature()) return LogInfo("NO creature FOUND"), nullptr;
  if (!owner->IsPhysicsSystem()) return LogInfo("NO physics system FOUND"), nullptr;
  if (!owner->physicsSystem()->hasRigManager()) return LogInfo("NO has RIGMANANGER FOUND"), nullptr;
  return _rigManager = owner->physicsSystem()->rigManager;
}

Ref<zvAvatarPhysiology> zvLimb::physiology() {
  const Ref<zvObject> owner = obj();
  if (owner && owner->IsCreature() && owner->IsPhysicsSystem() &&
      owner->physicsSystem()->hasAvatarControllerManager()) {
    // Read anew on each call, unlike the rig manager; while the chain is broken, the last known
    // physiology is returned.
    _physiology = owner->physicsSystem()->avatarControllerManager->physiology();
  }
  return _physiology;
}

float zvLimb::scaleFactor() {
  const Ref<zvCharacterRigManager> rigs = rigManager();
  return rigs && rigs->hasOptions() ? rigs->rigOptions->GetScale() : 1;
}

float zvLimb::massFactor() {
  const Ref<zvCharacterRigManager> rigs = rigManager();
  return rigs && rigs->hasOptions() ? rigs->rigOptions->GetMassFactor() : 1;
}

// Set-up

void zvLimb::Init() {
  // A second run would scale the mass again: with a factor of 1.5, a limb of 4 kg would go to 6
  // and then to 9, and 6 would be stored as its original mass.
  if (std::exchange(inited, true)) return;
  if (!cj) cj = Get<CharacterJoint>();
  SetUpJoint();
  if (const Ref<RigidBody> rb = body()) {
    _origionalMass = rb->Mass();
    rb->SetMass(_origionalMass * massFactor());
    rb->SetDrag(kPlainDrag);
    rb->SetAngularDrag(kPlainDrag);
    // Set on the body directly, so neither the layers change nor the status event fires;
    // SetKinematic does both.
    rb->SetKinematic(true);
    rb->collisionDetection = CollisionDetection::ContinuousSpeculative;
  }
  // Has to run before the components are gathered, or a ballistics component added here would miss
  // its Init.
  CheckDefaultLimbComponents();
  limbComponents = GetAll<zvLimbComponent>();
  for (const Ref<zvLimbComponent>& component : limbComponents) component->Init(this);
}

void zvLimb::SetUpJoint() {
  if (!cj) return;
  // Automatic anchoring goes off first, so that the anchor read next is the one the joint keeps.
  cj->SetAutoConfigureConnectedAnchor(false);
  origionalAnchor = cj->ConnectedAnchor();
  cj->enableProjection = true;
}

void zvLimb::EnablePreprocessing(bool /*value*/) { SetUpJoint(); }

void zvLimb::CheckDefaultLimbComponents() {
  if (body() && !Get<zvBallisticsLimbComponent>()) Owner()->Add<zvBallisticsLimbComponent>();
}

Vec3 zvLimb::GetPosition() { return body() ? body()->Position() : Owner()->Position(); }

Quat zvLimb::GetRotation() { return body() ? body()->Rotation() : Owner()->Rotation(); }

// Regime

void zvLimb::SetKinematic(bool kinematic) {
  if (const Ref<RigidBody> rb = body()) {
    // The layers change together with the regime, so that the collision rules fit the way the body
    // moves. The event below fires even without a body or a real change.
    UpdateKinematicLayer(kinematic);
    rb->SetKinematic(kinematic);
  }
  OnUpdateLimbKinematicStatus();
}

void zvLimb::UpdateKinematicLayer(bool kinematic) {
  // The layer numbers are looked up by name once per limb. The caller must have made sure that
  // there is a body, as it is dereferenced below.
  if (!_layers) _layers.emplace(LayerByName(KINEMATIC_LAYER), LayerByName(SIMULATED_LAYER));
  const int layer = kinematic ? _layers->first : _layers->second;
  SceneObject& bodyObject = *body()->Owner();
  if (bodyObject.Layer() != layer) bodyObject.SetLayer(layer);
  // Colliders may sit on objects other than the body's, so each is moved as well; empty entries
  // are skipped.
  for (const Ref<Collider>& collider : colliders) {
    if (!collider) continue;
    SceneObject& object = *collider->Owner();
    if (object.Layer() != layer) object.SetLayer(layer);
  }
}

void zvLimb::UseGravity(bool gravity) {
  if (body()) body()->useGravity = gravity;
}

void zvLimb::SetLimbCollisions(bool detect) {
  if (body()) body()->SetDetectCollisions(detect);
}

// Poses

void zvLimb::MarkLimb() {
  // A simulated body holds the current pose itself; otherwise the object does. The marked pose is
  // the fixed start of the timed blends and must be taken before they begin.
  const bool onObject = !body() || body()->IsKinematic();
  markPosition = onObject ? Owner()->Position() : body()->Position();
  markRotation = onObject ? Owner()->Rotation() : body()->Rotation();
}

void zvLimb::Resolve(float passed) {
  if (passed <= 0 || !boneTransform) return;
  // The position runs at twice the pace of the rotation: at 0.5 it is fed 1 and has arrived, while
  // the rotation is fed 0.5 and has until 1. The end is the bone's present pose, so the limb keeps
  // up with a moving bone.
  const float p = ClampedOutBack(2 * passed);
  const float r = ClampedOutBack(passed);
  // A blend of two quaternions is in general shorter than unit length, hence the normalizing.
  Resolve(markPosition + p * (boneTransform->Position() - markPosition),
          Normalized(Lerp(markRotation, boneTransform->Rotation(), r)));
}

void zvLimb::Resolve() {
  if (boneTransform) Resolve(boneTransform->Position(), boneTransform->Rotation());
}

void zvLimb::Resolve(const Vec3& position, const Quat& rotation) {
  // Kept so that ForcePosition and ForceRbPosition can put the limb back on the last resolved
  // pose.
  bonePos = position;
  boneRot = rotation;
  Apply(position, rotation);
}

void zvLimb::Apply(const Vec3& position, const Quat& rotation) {
  // A kinematic limb is moved through its object, a simulated one through its body, which owns the
  // pose while physics runs.
  if (!body() || body()->IsKinematic()) return Owner()->SetPose(position, rotation);
  body()->SetPosition(position);
  body()->SetRotation(rotation);
}

void zvLimb::InverseResolve(float passed) {
  if (!boneTransform) return LogInfo("boneTransform not found on Resolve {} {}", passed, Owner()->Name());
  const float p = ClampedOutBack(2 * passed);
  const float r = ClampedOutBack(passed);
  // Moves the bone and leaves the limb alone. The bone's pose is both the end of the blend and
  // what gets overwritten, so the animation has to pose the bone again before each call; otherwise
  // the blend would head for its own last result.
  InverseResolve(markPosition + p * (boneTransform->Position() - markPosition),
                 Normalized(Lerp(markRotation, boneTransform->Rotation(), r)));
}

void zvLimb::InverseResolve(const Vec3& position, const Quat& rotation) {
  bonePos = position;
  boneRot = rotation;
  if (boneTransform) boneTransform->SetPose(position, rotation);
}

void zvLimb::ResolveLocal() {
  // Takes over the rotation relative to the parent only, so the limb keeps its own position and
  // bone lengths.
  if (boneTransform) Owner()->SetLocalRotation(boneTransform->LocalRotation());
}

void zvLimb::ForcePosition() { Owner()->SetPose(bonePos, boneRot); }

void zvLimb::ForceRbPosition() {
  if (!body()) return;
  body()->SetPosition(bonePos);
  body()->SetRotation(boneRot);
}

void zvLimb::Reverse() {
  if (!boneTransform) return;
  // Picks the source of the pose by the same rule as MarkLimb, then carries it the other way, from
  // limb to bone.
  const bool simulated = body() && !body()->IsKinematic();
  boneTransform->SetPose(simulated ? body()->Position() : Owner()->Position(),
                         simulated ? body()->Rotation() : Owner()->Rotation());
}

void zvLimb::CopyLimbPosition(const Ref<zvLimb>& targetLimb) {
  const bool wasKinematic = body() && body()->IsKinematic();
  // The body is kinematic only for the move and then gets its old state back. This goes past
  // SetKinematic, so layers and listeners notice nothing. The target must not be null.
  if (body()) body()->SetKinematic(true);
  Owner()->SetPose(targetLimb->Owner()->Position(), targetLimb->Owner()->Rotation());
  if (body()) body()->SetKinematic(wasKinematic);
}

void zvLimb::CopyLimbVelocity(const Ref<zvLimb>& /*targetLimb*/) {
  if (!body()) return;
  body()->SetVelocity(kZero);
  body()->SetAngularVelocity(kZero);
}

void zvLimb::Move(const Vec3& deltaPosition, const Quat& deltaRotation) {
  if (!body()) return;
  // The rotation jumps at once, about the body's own axes, while the shift becomes a speed that
  // covers it in one frame: 0.1 m at 0.02 s gives 5 m/s. The speed stays on the body afterwards,
  // and the frame time must not be zero.
  body()->SetRotation(body()->Rotation() * deltaRotation);
  body()->SetVelocity(deltaPosition / Clock::Delta());
}

void zvLimb::MoveToPosition(const Vec3& position, const Quat& rotation) {
  if (!body()) return;
  body()->SetRotation(rotation);
  // The same trade as in Move, with the distance measured from where the body is now.
  body()->SetVelocity((position - body()->Position()) / Clock::Delta());
}

// Forces

void zvLimb::AddForce(const Vec3& force) {
  // A velocity change ignores mass, so the vector is in effect a speed in m/s; tiny ones are
  // dropped.
  if (body() && Length(force) > kNoForce) body()->AddForce(force, ForceMode::VelocityChange);
}

void zvLimb::SetVelocity(const Vec3& velocity) {
  if (body()) body()->SetVelocity(velocity);
}

void zvLimb::StartAddingForce(float f, float t, const Vec3& dir, bool useTime) {
  if (!body()) return;
  // Without timing this is a single push and t is not used; with it, the tool box takes over the
  // push and its duration.
  if (!useTime) return body()->AddForce(dir * f, ForceMode::VelocityChange);
  zvPhysicsToolBox::GetInstance()->StartAddingForceCommand(body(), f, t, dir);
}

void zvLimb::StartAddingImpactForce(float f, float /*t*/, const Vec3& dir) {
  if (!body()) return;
  // The push grows with the mass above 2 kg: 6 kg gives a factor of 0.5, 10 kg gives 1 and 18 kg
  // gives 2. The lower bound of 0 keeps lighter limbs from being pulled backwards.
  body()->AddForce(dir * std::max(0.0f, (body()->Mass() - kImpactFreeMass) * kImpactMassFactor) * f,
                   ForceMode::VelocityChange);
}

void zvLimb::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
  if (body()) body()->AddForceAtPosition(force, position, mode);
}

void zvLimb::AddExplosiveForce(float explosionForce, const Vec3& position, float explosionRadius, float upwardModifier,
                               ForceMode mode) {
  if (body()) body()->AddExplosionForce(explosionForce, position, explosionRadius, upwardModifier, mode);
}

// Joints

void zvLimb::WeakenJoint() {
  if (!cj) return;
  cj->breakForce = kWeakBreakForce;
  cj->breakTorque = kWeakBreakTorque;
}

void zvLimb::FixToBodyCNJ(const Ref<RigidBody>& rb) {
  LogInfo("attempt fix to body");
  // An earlier joint is let go before the new body is checked, so passing null simply releases the
  // hold. RemoveExtraJoints also drops a fixed joint made by FixToBodyFJ.
  if (conjoint) RemoveExtraJoints();
  if (!body() || !rb) return;
  conjoint = body()->Owner()->Add<ConfigurableJoint>();
  // The torque limit follows the mass of the other body, so 3 kg hold up to 30.
  conjoint->breakTorque = rb->Mass() * kFixTorquePerKilogram;
  conjoint->SetAutoConfigureConnectedAnchor(true);
  // The two bodies cannot slide apart but may twist within limits, with the drive pulling them
  // back. The connection is made last, when the joint is fully configured.
  conjoint->SetLinearMotion(JointMotion::Locked);
  conjoint->SetAngularMotion(JointMotion::Limited);
  conjoint->slerpDrive = {.spring = kFixDrive, .damper = kFixDrive, .maxForce = kInfinity};
  conjoint->SetConnectedBody(rb);
}

void zvLimb::FixToBodyFJ(const Ref<RigidBody>& rb) {
  LogInfo("attempt fix to body");
  if (fjoint) RemoveExtraJoints();
  if (!body() || !rb) return;
  // The stiff counterpart of FixToBodyCNJ: no twisting at all, with the same torque limit.
  fjoint = body()->Owner()->Add<FixedJoint>();
  fjoint->breakTorque = rb->Mass() * kFixTorquePerKilogram;
  fjoint->SetConnectedBody(rb);
}

void zvLimb::RemoveExtraJoints() {
  // The joints are not destroyed here; their limits are lowered so that physics breaks them. The
  // character joint that holds the limb to its body is left alone.
  for (Joint* joint : {static_cast<Joint*>(fjoint.Get()), static_cast<Joint*>(conjoint.Get())}) {
    if (!joint) continue;
    joint->breakForce = Joint::kBreaksAtOnce;
    joint->breakTorque = Joint::kBreaksAtOnce;
  }
}

void zvLimb::FixBody(const Ref<RigidBody>& rb) {
  // A fixed joint already on the object is reused and only pointed at the new body, so repeated
  // calls do not pile up joints.
  Get<FixedJoint>() ? Get<FixedJoint>()->SetConnectedBody(rb) : Owner()->Add<FixedJoint>()->SetConnectedBody(rb);
  jointBroken = false;
}

void zvLimb::ReleaseBody() {
  if (const Ref<FixedJoint> joint = Get<FixedJoint>()) {
    // With limits of zero, the slightest load breaks the joint.
    joint->breakForce = 0;
    joint->breakTorque = 0;
  }
}

void zvLimb::UnFixBody() {
  if (!jointBroken) ReleaseBody();
}

// Fire

void zvLimb::EndBurning() {
  // Fire belongs to the ragdoll as a whole, so one limb stands for all of them, and a limb without
  // a ragdoll never burns.
  if (ragdoll) ragdoll->EndBurning();
}

bool zvLimb::IsBurning() { return ragdoll && ragdoll->IsBurning(); }

void zvLimb::HitByFire() {
  if (ragdoll) ragdoll->HitByFire();
}

bool zvLimb::IsSubmerged() {
  const Vec3 position = GetPosition();
  // Tests a single point, the limb's position, against the water level at that place; a limb below
  // that height but outside a water zone counts as dry.
  return zvWaterManager::InWaterZone(position) && position.y < zvWaterManager::GetWaterLevelAtPosition(position);
}

void zvLimb::LimbCollision(const Collision& collision) {
  const float speedSquared = LengthSquared(collision.relativeVelocity);
  if (speedSquared <= kDustSpeedSquared || Clock::Now() - lastImpact <= kDustInterval || !body()) return;
  // Only an impact that raises dust restarts the interval, so weak contacts in between do not hold
  // back the next puff.
  lastImpact = Clock::Now();
  // Just above 7 m/s the dust starts at (49 - 24) / 100 = 0.25; at 8 m/s it is 0.4, and from about
  // 11 m/s it stays at 1.
  const float intensity = std::min(1.0f, (speedSquared - 24) / 100);
  zvEmitterManager::Emit("bodyImpact", "dust", body()->Position(), body()->Rotation(), {.intensity = intensity});
}

// Species

zvPhysiologyDamageTier zvLimbFrog::damageTier() const {
  using enum zvFrogLimbType;
  switch (limbType) {
    case HEAD:
    case NECK: return zvPhysiologyDamageTier::HEAD;
    case ARM_LEFT:
    case ARM_RIGHT:
    case LEG_LEFT:
    case LEG_RIGHT: return zvPhysiologyDamageTier::LIMB_SMALL;
    // Limb types not listed above count as part of the trunk.
    default: return zvPhysiologyDamageTier::BODY;
  }
}

void zvLimbAquatic::UseGravity(bool gravity) {
  // The wish is kept apart from the body's own flag, so it survives a stay under water.
  desiredUseGravity = gravity;
  ApplyGravity();
}

void zvLimbAquatic::ApplyGravity() {
  // Gravity acts only while it is wanted and the limb is out of the water. The result holds for
  // this moment, so the call has to be repeated when the limb crosses the surface.
  if (body()) body()->useGravity = desiredUseGravity && !IsSubmerged();
}

int zvLimbTierComparison::Compare(const zvLimb& x, const zvLimb& y) {
  if (x.tier == 0) return 0;
  return x.tier < y.tier ? -1 : (x.tier > y.tier ? 1 : 0);
}

void zvEyeBall::EnterRagdoll() {
  // The body is looked up on first need; an eye without one stays as it is.
  if (!body) body = Get<RigidBody>();
  if (body) body->SetKinematic(false);
}

}  // namespace game
