/*
 * Decides, when a projectile raises OnAttach, whether it sticks or glances off. AttachImpact tests
 * the angle and the distance to the tip, then tries to have the projectile worn by an avatar, then
 * to parent it to the body hit, and otherwise pins it to the surface. The first two remove the
 * projectile's own rigid body and keep its settings for RestoreBody; pinning only makes it
 * kinematic. The isAttached flag marks a stuck projectile and holds back the base class's ending.
 */
#include "game/weapons/ballistics/fixing_projectile_component.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/objects/object.h"
#include "game/core/objects/physics_system.h"
#include "game/props/prop_item.h"
#include "game/wraps/outfit_assets.h"
#include "game/wraps/wraps_assembler.h"

namespace game {

ZV_DESCRIBE(zvFixingProjectileComponent, "zvBallistics") {
  ZV_FIELDS(rigidbodyBackup, _cj, prop, isAttached, minPenetration, maxPenetration, minDot, fixPosition,
            maximumFixdistance, stopPortablity, maxImpactAngle, colliders);
}
ZV_DESCRIBE(zvArrowProjectileComponent, "zvBallistics") {}
ZV_DESCRIBE(zvSpearProjectileComponent, "zvBallistics") {}

namespace {

/// Below this the angle of two vectors is taken as nought.
constexpr float kLeastLengths = 1e-15f;
/// Degrees that the sums of a float lose near the largest angle, so that a hit at exactly that angle sticks.
constexpr float kAngleRounding = 0.001f;

/// Degrees between two vectors; 0 when either has no length.
float AngleBetween(const Vec3& a, const Vec3& b) {
  const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
  if (lengths < kLeastLengths) return 0;
  // Rounding can push the quotient just past 1, where acos gives NaN; the clamp prevents that.
  return Degrees(std::acos(std::clamp(Dot(a, b) / lengths, -1.f, 1.f)));
}

}  // namespace

Ref<ConfigurableJoint> zvFixingProjectileComponent::cj() {
  // The joint is looked up on first use, and again on each call for as long as none is found.
  if (!_cj) _cj = Get<ConfigurableJoint>();
  return _cj;
}

void zvFixingProjectileComponent::DestroyJoint() {
  if (const Ref<ConfigurableJoint> joint = cj()) Destroy(joint);
}

void zvFixingProjectileComponent::Initialize() {
  zvPhysicalProjectileComponent::Initialize();
  // The base call has to come first, since hasProjectile is filled in during base initialisation.
  if (hasProjectile) projectile->OnAttach.Add(this, &zvFixingProjectileComponent::AttachImpact);
}

bool zvFixingProjectileComponent::IsValidFixing(const Vec3& position) {
  const Ref<SceneObject> tip = fixPosition ? fixPosition : Owner();
  // The limit itself fails: with a maximum of 0.3 m, a tip exactly 0.3 m away does not stick.
  return Distance(position, tip->Position()) < maximumFixdistance;
}

void zvFixingProjectileComponent::SetFixing(const Vec3& position, const Vec3& shot, const Vec3& normal) {
  const Ref<SceneObject> moved = Owner();
  const Vec3 forward = Normalized(shot);
  // The up hint is perpendicular to both the shot and the normal, so the roll comes from the hit
  // and not from the flight.
  moved->SetRotation(LookRotation(forward, Cross(forward, normal)));
  // Puts the object's origin on the point, not its tip; AttachToSurface is the one that aligns the
  // tip.
  moved->SetPosition(position);
}

void zvFixingProjectileComponent::AttachImpact(const zvBallisticImpact& impact) {
  LogError("attachImpact from finxing.. ");
  if (!fixPosition) fixPosition = Owner();
  const Vec3 tipForward = fixPosition->Forward();
  // The normal is reversed so that a head-on hit gives 0 degrees. With a limit of 45, a hit at 30
  // sticks and one at 60 glances off.
  const float angle = AngleBetween(-impact.normal, tipForward);
  // Matters when maxImpactAngle is set above 90: a tip that faces away from the surface is still
  // refused.
  const bool pointsOut = Dot(-impact.normal, tipForward) < 0;
  if (angle > maxImpactAngle + kAngleRounding || pointsOut || !IsValidFixing(impact.pos)) {
    // It glances off: dropped from the hit point with its last flight velocity.
    const Ref<RigidBody> own = body();
    // Kinematic while it is posed, so that the simulation does not move it in between, then free
    // to fall.
    if (own) own->SetKinematic(true);
    SetFixing(impact);
    if (own) own->SetKinematic(false);
    // The forced form is needed because Attach has already cleared the in-flight flag, and
    // EndProjectile would return without raising its event.
    if (projectile) projectile->ForceEndProjectile();
    return;
  }

  Ref<zvObject> hit;
  // The body decides which object was hit; the receiver is asked only when the impact has no body.
  if (impact.hasBody()) {
    hit = zvObject::FindzvObjectForBody(impact.body);
  } else if (impact.hasReceiver()) {
    hit = impact.receiver->obj();
  }

  if (hit && hit->IsCreature() && hit->physicsSystem() && hit->physicsSystem()->hasAvatarControllerManager()) {
    const Ref<zvAvatar> avatar = hit->physicsSystem()->avatarControllerManager->avatar();
    const Ref<zvWRAPSAssembler> assembler = avatar ? avatar->WRAPSAssembler() : nullptr;
    if (assembler) {
      const Ref<SceneObject> parent = impact.hasReceiver() ? impact.receiver->ballisticImpactParent() : nullptr;
      const Ref<zvDynamicWorldWRAPSAsset> worn = Get<zvDynamicWorldWRAPSAsset>();
      // Without both a parent and a wearable asset, control leaves this branch and the projectile
      // is attached to the body or surface instead.
      if (parent && worn) {
        // The joint and the body go before the pose is set, so physics no longer moves the object
        // once its new parent carries it.
        DestroyJoint();
        DeactivateRb();
        SetFixing(impact);
        worn->SetPlacementData(parent);
        assembler->AddWorldDynamicAsset(worn);
        if (projectile) projectile->OnAttachSuccess(impact);
        isAttached = true;
        return;
      }
      LogError("zvFixingProjectileComponent:: hit physics system no name found ");
    }
  }

  if (impact.hasBody()) {
    AttachToBody(impact.body, impact.localImpactPosition, impact);
    LogInfo("zvFixingProjectileComponent:: attach to a body  ");
    return;
  }
  LogInfo("zvFixingProjectileComponent:: attach to a surface   ");
  // With a hit at z = 5 and a forward axis along +z, the tip ends at z = 5.01.
  AttachToSurface(impact.pos + Owner()->Forward() * kSurfaceDepth);
}

void zvFixingProjectileComponent::AttachToBody(const Ref<RigidBody>& target, const Vec3& /*localImpactPosition*/,
                                               const zvBallisticImpact& impact) {
  LogInfo("arrow collision with body ::{}", target->Owner()->Name());
  isAttached = true;
  DestroyJoint();
  DeactivateRb();
  SetFixing(impact);
  // Parenting comes after SetFixing, which places the object in world space; from then on it
  // follows the target.
  Owner()->SetParent(target->Owner());
}

void zvFixingProjectileComponent::AttachToSurface(const Vec3& position) {
  if (const Ref<RigidBody> own = body()) own->SetKinematic(true);
  DestroyJoint();
  const Ref<SceneObject> tip = fixPosition ? fixPosition : Owner();
  // Shifts the whole object by the tip's error. With the origin at 4.0, the tip at 4.8 and a
  // target of 5.01, the origin moves to 4.21. The rotation stays as it was in flight.
  Owner()->SetPosition(Owner()->Position() + (position - tip->Position()));
  isAttached = true;
}

void zvFixingProjectileComponent::DeactivateRb() {
  const Ref<RigidBody> own = Get<RigidBody>();
  if (!own) return;
  // The settings must be copied before the body is destroyed; RestoreBody rebuilds from them.
  rigidbodyBackup.BackUp(own);
  _hasBackup = true;
  Destroy(own);
  // Drops the cached reference, which would otherwise still name the destroyed body.
  _body = nullptr;
}

void zvFixingProjectileComponent::RestoreBody() {
  // A projectile pinned to a surface kept its body and may have no backup; it is then simply made
  // non-kinematic below.
  if (_hasBackup) rigidbodyBackup.ApplyRb(Owner());
  _body = Get<RigidBody>();
  if (_body) _body->SetKinematic(false);
  Owner()->SetParent(nullptr);
}

void zvFixingProjectileComponent::PrepareRemoveParent() {
  // Unhooks itself first, so a later removal of the prop's body does not run this again.
  if (prop) prop->OnRemoveRigidbody.Remove(this, &zvFixingProjectileComponent::PrepareRemoveParent);
  if (const Ref<ConfigurableJoint> joint = cj()) {
    // The joint is freed, not destroyed, so cj() can go on returning it.
    joint->SetLinearMotion(JointMotion::Free);
    joint->SetAngularMotion(JointMotion::Free);
  }
  Owner()->SetParent(nullptr);
  isAttached = false;
}

void zvFixingProjectileComponent::EndProjectile() {
  if (!isAttached) zvPhysicalProjectileComponent::EndProjectile();
}

}  // namespace game
