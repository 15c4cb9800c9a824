/*
 * Plug-ins that turn a projectile's events into effects: a rigid body that follows the flight,
 * explosions, smoke, costumes, fire, mutations, tethers and the display of a loaded round. Each
 * Initialize runs its base version first and adds handlers only if hasProjectile is then set, so a
 * plug-in without a projectile hears nothing. The physical family shares the handlers of
 * zvPhysicalProjectileComponent, which copy the flight onto a body step by step and hand that body
 * back to physics at the end. The impact handlers start from the zvBallisticImpact they receive
 * and look up the avatar, physiology or collider behind it, doing nothing if that is absent.
 */
#include "game/weapons/ballistics/projectile_components.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/trail_renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_mutation.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/body/physiology/physiological_process.h"
#include "game/core/objects/object.h"
#include "game/core/objects/physics_system.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/environment/effects/fire_manager.h"
#include "game/mechanics/physics/tether_system.h"
#include "game/npc/bots/limbic_system.h"
#include "game/weapons/ballistics/explosion_data.h"
#include "game/weapons/ballistics/explosion_manager.h"
#include "game/wraps/costumes/wraps_costume_entry.h"

namespace game {

ZV_DESCRIBE(zvPhysicalProjectileComponent, "zvBallistics") { ZV_FIELDS(trailRenderer, _body, forceCOM, COM); }
ZV_DESCRIBE(zvEggProjectileComponent, "zvBallistics") {}
ZV_DESCRIBE(zvExplodeOnImpactProjectileComponent, "zvBallistics") {
  ZV_FIELDS(explosionLocation, explosionData, explodeOnEnd, exploded);
}
ZV_DESCRIBE(zvRocketProjectileComponent, "zvBallistics") { ZV_FIELDS(smoke); }
ZV_DESCRIBE(zvNerfProjectileComponent, "zvBallistics") {
  ZV_FIELDS(costumeByNerf, useNerfImpactEffect, managerId, emitterId);
}
ZV_DESCRIBE(zvIgniteProjectileComponent, "zvBallistics") {}
ZV_DESCRIBE(zvMutationProjectileComponent, "zvBallistics") {
  ZV_FIELDS(mutateOnImpact, mutateOnAttach, mutation, emitterRef, pathogenColor);
}
ZV_DESCRIBE(zvLoveMutationProjectileComponent, "zvBallistics") {}
ZV_DESCRIBE(zvTetherProjectileComponent, "zvBallistics") { ZV_FIELDS(tetherSource); }
ZV_DESCRIBE(zvProjectileDisplay, "zvBallistics") { ZV_FIELDS(colliders, rigidbodyBackup, _body); }
ZV_DESCRIBE(zvArrowGunDisplay, "zvBallistics") {}
ZV_DESCRIBE(zvRPGGunDisplay, "zvBallistics") {}
ZV_DESCRIBE(zvSpearProjectileDisplay, "zvBallistics") {}

namespace {

/// The world object of the body hit, else of the receiver hit.
Ref<zvObject> HitObject(const zvBallisticImpact& impact) {
  // The body decides alone when there is one: if no world object is found for it, the receiver is
  // not tried.
  if (impact.hasBody()) return zvObject::FindzvObjectForBody(impact.body);
  if (impact.hasReceiver()) return impact.receiver->obj();
  return nullptr;
}

/// The avatar of a creature's world object, through its physics facet's controller manager.
Ref<zvAvatar> AvatarOf(const Ref<zvObject>& object) {
  // A gap at any of these links gives null, so callers need only one check to pass over scenery
  // and objects without a controller manager.
  if (!object) return nullptr;
  const Ref<zvPhysicsSystem> system = object->physicsSystem();
  if (!system || !system->hasAvatarControllerManager()) return nullptr;
  return system->avatarControllerManager->avatar();
}

/// Whether the avatar may take the mutation: a live bot of the mutation's creature that carries none yet.
bool CanMutate(const Ref<zvAvatarEntity>& entity, const Ref<zvAvatar>& avatar,
               const Ref<zvIPACSAvatarMutation>& mutation) {
  // The references are used unchecked, so callers must pass all three set. Only the avatar's death
  // is tested here; the entity's own death and hiding are left to the callers.
  return entity->creatureType() == mutation->creatureType && !entity->hasMutation() && !entity->IsPlayer() &&
         entity->IsBot() && !avatar->isDead();
}

}  // namespace

// The physical family.

Ref<RigidBody> zvPhysicalProjectileComponent::body() {
  // A failed search is not remembered, so the next call looks again and still finds a body added
  // later.
  if (_body) return _body;
  _body = Get<RigidBody>();
  if (!_body && Owner()->Parent()) _body = Owner()->Parent()->Get<RigidBody>();
  return _body;
}

void zvPhysicalProjectileComponent::Initialize() {
  zvProjectileComponent::Initialize();
  // The trail stays off until the first step of the flight, so moving the projectile about
  // beforehand draws nothing.
  if (trailRenderer) trailRenderer->emitting = false;
  if (!hasProjectile) return;
  // The handlers are virtual and bound through member pointers, so a derived override, such as the
  // EndProjectile of the exploding kind, is called without subscribing again.
  projectile->OnUpdatePosition.Add(this, &zvPhysicalProjectileComponent::UpdatePosition);
  projectile->OnEndProjectile.Add(this, &zvPhysicalProjectileComponent::EndProjectile);
  projectile->OnAttachSuccess.Add(this, &zvPhysicalProjectileComponent::AttachSuccess);
}

// Outside a flight nothing is written, so a body already handed back to physics keeps its own
// motion.
void zvPhysicalProjectileComponent::UpdatePosition() {
  if (!projectile || !projectile->inFlight()) return;
  if (trailRenderer) trailRenderer->emitting = true;
  if (const Ref<RigidBody> flown = body()) {
    flown->SetVelocity(projectile->newVel());
    flown->SetPosition(projectile->newPos());
  }
}

void zvPhysicalProjectileComponent::EndProjectile() {
  const Ref<RigidBody> flown = body();
  if (!flown) return;
  // The centre of mass is given in local space, so the world position of COM is converted through
  // the object that owns the body, which may be the parent.
  if (forceCOM && COM) flown->SetCenterOfMass(flown->Owner()->PointToLocal(COM->Position()));
  if (trailRenderer) trailRenderer->emitting = false;
  // From here physics moves the body. It is made dynamic first and then given the flight's current
  // velocity, so that it carries on from the flight instead of dropping from rest.
  flown->SetKinematic(false);
  if (projectile) flown->SetVelocity(projectile->currentVel());
  // A body still moving fast could pass through thin colliders between two discrete steps;
  // continuous detection sweeps the path.
  flown->collisionDetection = CollisionDetection::Continuous;
}

void zvPhysicalProjectileComponent::AttachSuccess(const zvBallisticImpact& /*impact*/) {
  LogError("attachImpact from finxing.. ");
  if (trailRenderer) trailRenderer->emitting = false;
}

// Explosions.

void zvExplodeOnImpactProjectileComponent::Initialize() {
  zvPhysicalProjectileComponent::Initialize();
  if (hasProjectile) projectile->OnImpact.Add(this, &zvExplodeOnImpactProjectileComponent::ExplodeOnImpact);
}

void zvExplodeOnImpactProjectileComponent::ExplodeOnImpact(const zvBallisticImpact& /*impact*/) { Expode(); }

void zvExplodeOnImpactProjectileComponent::Expode() {
  // The exchange sets the flag and returns its old value in one go. With explodeOnEnd on, a hit
  // explodes first and the end that follows finds true and returns, so there is one blast, not
  // two. Nothing here clears the flag again.
  if (std::exchange(exploded, true)) return;
  const Ref<SceneObject> at = explosionLocation ? explosionLocation : Owner();
  zvExplosionManager::Explode(explosionData, at->Position(), at->Rotation(), -1);
}

void zvExplodeOnImpactProjectileComponent::EndProjectile() {
  // Explodes before the base handler gives the body its velocity and frees it.
  if (explodeOnEnd) Expode();
  zvPhysicalProjectileComponent::EndProjectile();
}

// Rockets.

void zvRocketProjectileComponent::Started() {
  if (smoke) smoke->emitting = false;
}

void zvRocketProjectileComponent::Initialize() {
  zvPhysicalProjectileComponent::Initialize();
  // The physical base does not listen for the launch, so the smoke needs this subscription of its
  // own.
  if (hasProjectile) projectile->OnLaunch.Add(this, &zvRocketProjectileComponent::Launch);
}

void zvRocketProjectileComponent::Launch() {
  if (smoke) smoke->emitting = true;
}

// Toy darts.

void zvNerfProjectileComponent::Initialize() {
  zvPhysicalProjectileComponent::Initialize();
  if (!hasProjectile) return;
  if (!costumeByNerf) costumeByNerf = Get<zvWRAPSCostumeByNerf>();
  // Without a costume source the dart never listens for impacts. One assigned after this point is
  // not picked up, though the flight and trail still work.
  if (costumeByNerf) projectile->OnImpact.Add(this, &zvNerfProjectileComponent::NerfImpact);
}

void zvNerfProjectileComponent::NerfImpact(const zvBallisticImpact& impact) {
  if (!impact.hasReceiver()) return;
  // Only the flesh itself counts: snow and the like are kinds of flesh that no dart dresses.
  const Ref<Component> receiver = impact.receiverComponent;
  if (&receiver->GetType() != &zvFleshImpact::StaticType()) return;
  // Flesh without a physiology, or a physiology without an avatar, ends as a null avatar and is
  // left undressed.
  const Ref<zvAvatarPhysiology> physiology = receiver.As<zvFleshImpact>()->physiology();
  const Ref<zvAvatar> avatar = physiology ? physiology->avatar() : nullptr;
  if (!avatar || !costumeByNerf || !costumeByNerf->costume) return;
  costumeByNerf->costume->AssignToAvatar(avatar);
  // Reached only once a costume has been assigned, so the effect marks a dressing and not every
  // hit.
  if (useNerfImpactEffect) zvEmitterManager::Emit(managerId, emitterId, impact.pos, kIdentity);
}

// Fire.

void zvIgniteProjectileComponent::Initialize() {
  zvProjectileComponent::Initialize();
  if (hasProjectile) projectile->OnImpact.Add(this, &zvIgniteProjectileComponent::IgniteImpact);
}

void zvIgniteProjectileComponent::IgniteImpact(const zvBallisticImpact& impact) {
  // A hit that carries no collider lights nothing.
  if (impact.impactCollider) zvFireManager::Ignite(impact.impactCollider, false);
}

// Mutations.

void zvMutationProjectileComponent::Initialize() {
  zvProjectileComponent::Initialize();
  if (!hasProjectile) return;
  // Impact wins when both flags are set, so the handler is added to one event only and a single
  // hit cannot run it twice. With neither flag the plug-in stays idle.
  if (mutateOnImpact) {
    projectile->OnImpact.Add(this, &zvMutationProjectileComponent::MutateImpact);
  } else if (mutateOnAttach) {
    projectile->OnAttachSuccess.Add(this, &zvMutationProjectileComponent::MutateImpact);
  }
}

void zvMutationProjectileComponent::MutateImpact(const zvBallisticImpact& impact) {
  if (!mutation) return;
  const Ref<zvAvatar> avatar = AvatarOf(HitObject(impact));
  if (!avatar) return;
  // The override decides who is changed, but the pathogen is shown for any avatar hit, even one
  // that was refused the mutation.
  ApplyToAvatar(avatar);
  DisplayPathogen(impact);
}

void zvMutationProjectileComponent::ApplyToAvatar(const Ref<zvAvatar>& avatar) {
  const Ref<zvAvatarEntity> entity = avatar->avatarEntity();
  if (!entity || entity->IsDead() || entity->IsHidden()) return;
  // A second hit stops here, since an entity that has a mutation is refused.
  if (!CanMutate(entity, avatar, mutation)) return;
  entity->SetActiveMutation(mutation);
  mutation->ApplyToAvatar(avatar);
}

void zvMutationProjectileComponent::DisplayPathogen(const zvBallisticImpact& impact) {
  // An emitter reference that its manager does not know shows nothing; the mutation has been dealt
  // with by then.
  if (!zvEmitterManager::ManagerHasMaterial(emitterRef.manager, emitterRef.material)) return;
  zvEmitterManager::Emit(emitterRef.manager, emitterRef.material, impact.pos, impact.normal,
                         {.intensity = 1, .color = pathogenColor});
}

void zvLoveMutationProjectileComponent::ApplyToAvatar(const Ref<zvAvatar>& avatar) {
  const Ref<zvAvatarEntity> entity = avatar->avatarEntity();
  if (!entity) return;
  // An entity without a role passes. One whose role cannot love leaves here with neither the
  // mutation nor the feeling below.
  if (entity->hasRole() && !entity->activeRole()->CanLove()) return;
  if (!entity->IsDead() && !entity->IsHidden() && mutation && CanMutate(entity, avatar, mutation)) {
    // The signature names the profile that fired, which is how the entity is drawn to that avatar
    // in particular.
    if (projectile) entity->AddAttraction(projectile->signature);
    entity->SetActiveMutation(mutation);
    mutation->ApplyToAvatar(avatar);
  }
  // Whatever became of the mutation, a body that feels falls in love.
  if (const Ref<zvAvatarPhysiology> physiology = avatar->physiology()) {
    if (const auto& limbic = physiology->limbic()) limbic->MakeLove();
  }
}

// Tethers.

void zvTetherProjectileComponent::Initialize() {
  zvProjectileComponent::Initialize();
  if (!tetherSource) tetherSource = Get<zvTetherSource>();
  if (!hasProjectile) return;
  // Listens to the attach itself and not to its success, unlike the mutation above. The end of the
  // flight is reported as well, so the tether source also learns of a projectile that stuck to
  // nothing.
  projectile->OnAttach.Add(this, &zvTetherProjectileComponent::OnAttach);
  projectile->OnEndProjectile.Add(this, &zvTetherProjectileComponent::OnEndProjectile);
}

void zvTetherProjectileComponent::OnAttach(const zvBallisticImpact& impact) {
  if (tetherSource) tetherSource->Attach(impact);
}

void zvTetherProjectileComponent::OnEndProjectile() {
  if (tetherSource) tetherSource->EndFlight();
}

// Displays.

Ref<RigidBody> zvProjectileDisplay::body() {
  if (!_body) _body = Get<RigidBody>();
  return _body;
}

void zvProjectileDisplay::Initialize() {
  zvProjectileComponent::Initialize();
  if (!hasProjectile) return;
  projectile->OnDisplay.Add(this, &zvProjectileDisplay::DisplayProjectile);
  projectile->OnLaunch.Add(this, &zvProjectileDisplay::LaunchProjectile);
}

void zvProjectileDisplay::DisplayProjectile() {
  if (const Ref<RigidBody> shown = body()) {
    // The backup must come before the two changes below, or it would record the settings of the
    // display and not the body's own.
    rigidbodyBackup.BackUp(shown);
    shown->SetKinematic(true);
    shown->SetDetectCollisions(false);
  }
  // Entries are whole objects, switched off with everything on them; empty entries are passed
  // over.
  for (const Ref<SceneObject>& collider : colliders) {
    if (collider) collider->SetActive(false);
  }
}

void zvProjectileDisplay::LaunchProjectile() {
  if (const Ref<RigidBody> shown = body()) {
    shown->SetKinematic(false);
    shown->SetDetectCollisions(true);
  }
  rigidbodyBackup.ApplyRb(Owner());
  // Looked up afresh once the backup has been applied, so that later calls use the body the object
  // has now and not the one cached while it was on display.
  _body = Get<RigidBody>();
  for (const Ref<SceneObject>& collider : colliders) {
    if (collider) collider->SetActive(true);
  }
}

void zvProjectileDisplay::EndProjectile() {}

void zvSpearProjectileDisplay::LaunchProjectile() {
  // The base must go first: it makes the body dynamic and refreshes the cached reference, so a
  // kinematic flag set before it would be undone.
  zvProjectileDisplay::LaunchProjectile();
  if (const Ref<RigidBody> shown = body()) shown->SetKinematic(true);
}

void zvSpearProjectileDisplay::EndProjectile() {
  if (const Ref<RigidBody> shown = body()) shown->SetKinematic(false);
}

}  // namespace game
