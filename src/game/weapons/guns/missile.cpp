/*
 * Flies a missile by setting its body's velocity each physics step, and launches such missiles
 * from a pad. The pad creates the missile and arms it, after which the engine strength and a start
 * ramp together set the step length until the burn time is over. The first collision ends the
 * powered flight and may leave a deposit; the object itself stays until its lifetime runs out.
 * Flight state is shared through the missile's fields, so the ramp has to be updated before the
 * step is computed from it.
 */
#include "game/weapons/guns/missile.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/objects/object.h"
#include "game/core/objects/physics_system.h"
#include "game/npc/wildlife/limb_detection.h"

namespace game {

ZV_DESCRIBE(zvMissile, "zvWeapons") {
  ZV_FIELDS(flightSpeed, heatSeekLayers, inFlight, fixOnImpact, engineStrength, ignoreCollider, goActivate,
            activateDistance, trailParticle, burnTime, lifeTime, depositOnImpact, removeOnImpact, detectRadius,
            detectDistance, detectionPower);
  ZV_OPERATIONS(EndMissile, CheckDirection);
}
ZV_DESCRIBE(zvMissileLaunchPad, "zvWeapons") {
  ZV_FIELDS(missilePrefab, launchLocation, ignoreColliders, minLaunchInterval);
  ZV_OPERATIONS(Launch);
}

namespace {

/// Shorter than this, a direction has none.
constexpr float kLeastLength = 0.00001f;
/// How fast the engine strength closes on its aim, per flight step of `zvMissile::kStepSeconds`.
constexpr float kEngineRate = 5;
// Added to the aim because the approach only closes part of the gap each step; this lets the
// strength pass the flight speed instead of just nearing it.
constexpr float kEngineHeadroom = 0.1f;

void SetEmitting(const Ref<ParticleSystem>& particles, bool on) {
  if (particles) particles->emitting = on;
}

/// Whether the body belongs to a frog that a player plays: an avatar of the town or an older frog.
bool IsPlayers(const Ref<RigidBody>& body) {
  if (zvLimbDetection::IsPlayerBody(body)) return true;
  // An avatar counts only when its object is a creature, its physics system has a controller
  // manager and the avatar there is marked as played; a gap anywhere in that chain means no.
  const Ref<zvObject> object = zvObject::FindzvObjectForBody(body);
  const Ref<zvPhysicsSystem> system = object && object->IsCreature() ? object->physicsSystem() : nullptr;
  if (!system || !system->hasAvatarControllerManager()) return false;
  const Ref<zvAvatar> avatar = system->avatarControllerManager->Get<zvAvatar>();
  return avatar && avatar->isControlledByPlayer;
}

/// Degrees between two vectors; 0 when either has no length.
float AngleBetween(const Vec3& a, const Vec3& b) {
  if (Length(a) < kLeastLength || Length(b) < kLeastLength) return 0;
  // Rounding can push the dot product of two unit vectors slightly past 1, where acos has no
  // result, hence the clamp.
  return Degrees(std::acos(std::clamp(Dot(Normalized(a), Normalized(b)), -1.f, 1.f)));
}

}  // namespace

void zvMissile::Created() {
  myBody = Get<RigidBody>();
  // This has to happen before IgnoreCollisionWith, which switches detection on; run later, it
  // would disarm the missile again.
  if (myBody) myBody->SetDetectCollisions(false);
  SetEmitting(trailParticle, false);
}

void zvMissile::Started() {
  startTime = Clock::Now();
  // A separate object that remembers the launch rotation. Flight updates move it along but never
  // turn it, so the missile can be turned back to it after being knocked askew.
  myLocation = SceneObject::Create("mylocation");
  myLocation->SetPose(Owner()->Position(), Owner()->Rotation());
  flightVector = Owner()->Forward();
  nextFlightVector = flightVector;
}

void zvMissile::IgnoreCollisionWith(const List<Ref<Collider>>& colliders) {
  // The ignored pairs are registered before detection is switched on, so the missile can't hit its
  // launcher in between. Detection comes on even when there is no collider to exempt.
  if (ignoreCollider) {
    for (const Ref<Collider>& other : colliders) {
      if (other) IgnoreCollision(ignoreCollider, other);
    }
  }
  if (myBody) myBody->SetDetectCollisions(true);
}

void zvMissile::PhysicsStep() {
  // Once the burn time is over nothing sets the velocity any more, and the body coasts under
  // physics alone.
  if (inFlight && Clock::Now() - startTime <= burnTime) UpdateMovement();
}

void zvMissile::Frame() {
  if (!isDestroyed && Clock::Now() - startTime > lifeTime) EndMissile();
}

void zvMissile::CollisionBegan(const Collision& collision) {
  if (inFlight && !isDestroyed) MakeImpact(collision);
}

void zvMissile::UpdateMovement() {
  if (!myBody || myBody->IsKinematic()) return;
  // With the defaults the first step gives a ramp of 0.03 and a strength of 1 + 0.1 * 0.15 =
  // 1.015, so the missile goes about 0.03 m. The travelled sum passes 1 m on the eighth step,
  // which lights the trail.
  UpdateFlight2();
  traveled += engineStrength * startSpeedFact;
  Vec3 step = Owner()->Forward() * engineStrength * startSpeedFact;
  if (Length(Owner()->Position() + step) > kFarthest) step = kZero;
  // The turn from the present rotation to the launch rotation, in the body's own frame; Move must
  // therefore multiply it on the right.
  const Quat rotationStep = Inverse(Owner()->Rotation()) * myLocation->Rotation();
  Move(step, rotationStep);
  if (!hasActivated && traveled > activateDistance) {
    if (goActivate) goActivate->SetActive(true);
    hasActivated = true;
    SetEmitting(trailParticle, true);
  }
}

void zvMissile::UpdateFlight2() {
  if (!myLocation) return;
  myLocation->SetPosition(Owner()->Position());
  startSpeedFact += (1 - startSpeedFact) * kRamp;
  engineStrength += (flightSpeed + kEngineHeadroom - engineStrength) * kEngineRate * kStepSeconds;
}

void zvMissile::Move(const Vec3& positionStep, const Quat& rotationStep) {
  if (!myBody) return;
  myBody->SetRotation(myBody->Rotation() * rotationStep);
  if (!myBody->IsKinematic()) {
    // Converts metres per flight step into metres per second: a step of 1.1 m becomes about 36.7
    // m/s.
    myBody->SetVelocity(positionStep / kStepSeconds);
  } else {
    Owner()->SetPosition(Owner()->Position() + positionStep);
  }
}

void zvMissile::MakeImpact(const Collision& collision) {
  if (inFlight) {
    SetEmitting(trailParticle, false);
    const Vec3 contact = collision.contacts.IsEmpty() ? Owner()->Position() : collision.contacts[0].point;
    const Ref<RigidBody> hit = collision.collider ? collision.collider->AttachedBody() : nullptr;
    if (depositOnImpact) {
      const Ref<SceneObject> deposit = Instantiate(depositOnImpact, contact, Owner()->Rotation());
      const Ref<RigidBody> depositBody = deposit->Get<RigidBody>();
      // Read before the body is made kinematic, because the push on the hit body below still needs
      // the flight velocity.
      const Vec3 velocity = myBody ? myBody->Velocity() : kZero;
      if (myBody) {
        myBody->SetDetectCollisions(false);
        myBody->SetKinematic(true);
      }
      // A deposit with a body is joined to what was hit, and one without is parented to it. If the
      // hit collider has no body, the deposit is frozen in place instead.
      if (fixOnImpact && hit) {
        if (depositBody) {
          const Ref<FixedJoint> joint = hit->Owner()->Add<FixedJoint>();
          joint->SetAutoConfigureConnectedAnchor(true);
          joint->SetConnectedBody(depositBody);
        } else {
          deposit->SetParent(hit->Owner());
        }
        hit->AddForceAtPosition(velocity, contact, ForceMode::Force);
      } else if (!hit && depositBody) {
        depositBody->SetKinematic(true);
      }
    }
    for (const Ref<SceneObject>& part : removeOnImpact) {
      if (part) Destroy(part);
    }
  }
  // Stops the engine and keeps later collisions from leaving a second deposit.
  inFlight = false;
}

void zvMissile::EndMissile() {
  // The exchange makes a repeated call harmless. The orientation object is destroyed separately
  // because it is not a child of the missile.
  if (std::exchange(isDestroyed, true)) return;
  if (myLocation) Destroy(myLocation);
  Destroy(Owner());
}

void zvMissile::CheckDirection() {
  const Vec3 p = Owner()->Position();
  // A target is given up when its body is gone or lies more than 30 degrees off the flight vector.
  if (hasTarget && (!targetRB || AngleBetween(flightVector, targetRB->Position() - p) > kTargetCone)) {
    hasTarget = false;
  }
  if (!hasTarget) {
    if (const auto hit = CastRay(p, flightVector, detectDistance, heatSeekLayers)) {
      targetRB = hit->body;
      hasTarget = true;
    }
    if (!targetRB) {
      if (const auto hit = CastSphere(p, detectRadius, flightVector, detectDistance, heatSeekLayers)) {
        targetRB = hit->body;
        hasTarget = true;
      }
    }
    if (!hasTarget) return;
  }
  if (!targetRB) return;
  const Vec3 toTarget = targetRB->Position() - p;
  const Vec3 d = Length(toTarget) < kLeastLength ? kZero : Normalized(toTarget);
  // The share of the blend for this call: at 0.02 s and a power of 10 it is 0.2, a fifth of the
  // way from the flight vector to the target's direction.
  const float t = std::clamp(Clock::Delta() * detectionPower, 0.f, 1.f);
  nextFlightVector = flightVector + (d - flightVector) * t;
}

// The launch pad.

void zvMissileLaunchPad::TriggerBegan(const Ref<Collider>& other) {
  // The pad also waits while its previous missile still exists; with the default lifetime of 5 s
  // that outlasts the 3 s interval.
  if (Clock::Now() - _lastLaunch < minLaunchInterval || lastMissile) return;
  if (IsPlayers(other ? other->AttachedBody() : nullptr)) Launch();
}

// Calling this directly skips the interval and the check for a living missile, which only the
// trigger applies.
void zvMissileLaunchPad::Launch() {
  if (!missilePrefab) return;
  _lastLaunch = Clock::Now();
  const Ref<SceneObject> at = launchLocation ? launchLocation : Owner();
  const Ref<SceneObject> made = Instantiate(missilePrefab, at->Position(), at->Rotation());
  lastMissile = made->Get<zvMissile>();
  if (lastMissile) lastMissile->IgnoreCollisionWith(ignoreColliders);
}

}  // namespace game
