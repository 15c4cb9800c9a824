/*
 * Tests the stretch a projectile covers in one step and decides what becomes of the shot.
 * `CheckCollision` answers the projectile's event and fills in the segment;
 * `ProcessBallisticCollision` searches `ballisticsLayers` for receivers, then `impactLayers` for a
 * surface, and builds the impact from the hit it chose. The projectile's own colliders are hidden
 * during the casts and put back before `Impact`, `Attach` or `EndProjectile` is called.
 */
#include "game/weapons/ballistics/bullet_collision.h"

#include "engine/physics/collider.h"
#include "game/core/objects/object.h"

namespace game {

ZV_DESCRIBE(zvBulletCollision, "zvBallistics") {
  ZV_FIELDS(impactLayers, queryTriggerInteraction, mode, useCheckAslist, canAttach, ricochetEnabled, ricochetDot,
            enableRicochetDepreciation, ballisticsLayers);
}

namespace {

constexpr float kListCastRadius = 0.05f;
/// A body lighter than this soaks up a shot: it never bounces off it.
constexpr float kLeastRicochetMass = 80;
/// Keeps this share of the reflected speed when depreciation is off.
constexpr float kPlainRicochetShare = 0.99f;
constexpr float kDepreciatedRicochetShare = 0.8f;
/// A shot that hits nothing dies below this share of the muzzle velocity, squared.
constexpr float kSlowestShareSquared = 0.1f;

/// List hits this near the world's origin are the casts' own artefacts.
/// Near the world's origin, or overlapped from the sweep's start.
bool NearOrigin(const RayHit& hit) { return LengthSquared(hit.point) < 1 || hit.distance == 0; }

// A hit without a world object is not ignored, so plain scenery still stops a shot.
bool Ignored(const Ref<zvObject>& found, const List<int>& ignore) { return found && ignore.Contains(found->id); }

Ref<zvIBallistics> ReceiverOn(const Ref<SceneObject>& object) {
  return object ? object->Get<zvIBallistics>() : nullptr;
}

/// What the hit test settled on.
struct Chosen {
  RayHit hit;
  Ref<zvIBallistics> receiver;
};

}  // namespace

void zvBulletCollision::Initialize() {
  zvProjectileComponent::Initialize();
  if (hasProjectile) projectile->OnCheckCollision.AddOnce(this, &zvBulletCollision::CheckCollision);
  // The colliders are gathered once, here; one added to the projectile later is not hidden from
  // its casts.
  for (const Ref<Collider>& collider : GetAllInChildren<Collider>()) {
    const Ref<SceneObject> holder = collider->Owner();
    List<Ref<SceneObject>>& list = colliderParents[std::string(LayerName(holder->Layer()))];
    // An object with several colliders is listed once, so it is not moved twice.
    list.AddUnique(holder);
  }
}

Ref<zvObject> zvBulletCollision::obj() {
  // The search runs once and even an empty result is kept, so a parent gained later goes
  // unnoticed.
  if (!std::exchange(_objectSought, true)) _object = zvObject::ScanUpwardForzvObject(Owner());
  return _object;
}

void zvBulletCollision::CheckCollision() {
  if (!projectile) return;
  zvBallisticImpactDetection bid;
  // An id of -1 stays off the list, as it would make the test skip whatever other object carries
  // -1.
  if (const Ref<zvObject> own = obj(); own && own->id != -1) bid.ignoreObj.Add(own->id);
  bid.from = projectile->currentPos();
  bid.to = projectile->newPos();
  bid.initialVel = projectile->currentVel();
  bid.vel = projectile->newVel();
  bid.checkAsList = useCheckAslist;
  ProcessBallisticCollision(bid);
}

void zvBulletCollision::DisableCollision(LayerGuard& hidden) {
  for (auto& [layer, objects] : colliderParents) {
    for (const Ref<SceneObject>& object : objects) hidden.Move(object, LayerByName(layer));
  }
}

void zvBulletCollision::ResetCollision(LayerGuard& hidden) { hidden.Restore(); }

void zvBulletCollision::ProcessBallisticCollision(const zvBallisticImpactDetection& bid) {
  const Vec3 segment = bid.to - bid.from;
  const float length = Length(segment);
  const Vec3 dir = Normalized(segment);
  const List<int>& ignore = bid.ignoreObj;
  const float radius = projectile ? projectile->bulletData.r : kListCastRadius;
  const auto isIgnoredShark = [&](const Ref<zvObject>& found) { return bid.ignoreShark && found && found->isShark(); };
  // The guard also puts the layers back should a cast fail on the way.
  LayerGuard hidden(kIgnoreRaycastLayer);
  // Must come before the first cast, or the shot could hit its own colliders.
  DisableCollision(hidden);

  // Receivers come first: a body part inside a wall's bounds is still hit.
  std::optional<Chosen> chosen;
  if (bid.checkAsList) {
    for (const RayHit& hit : CastSphereAll(bid.from, kListCastRadius, dir, bid.detectionDistance, ballisticsLayers,
                                           queryTriggerInteraction)) {
      // The nearest hit is kept by comparison, so the order in which the cast returns its hits
      // does not matter.
      if (chosen && hit.distance > chosen->hit.distance) continue;
      if (NearOrigin(hit)) continue;
      const Ref<zvObject> found = zvObject::ScanUpwardForzvObject(hit.collider->Owner());
      if (!found) {
        LogError("hit ballistic layer but no obj found ... ");
        continue;
      }
      if (Ignored(found, ignore) || isIgnoredShark(found)) continue;
      const Ref<zvIBallistics> receiver = ReceiverOn(hit.collider->Owner());
      if (!receiver) continue;
      chosen = Chosen{hit, receiver};
    }
  } else if (const auto hit = CastSphere(bid.from, radius, dir, length, ballisticsLayers, queryTriggerInteraction)) {
    // Just the first hit of the sphere is judged here; if it is ignored or has no receiver, the
    // search below takes over.
    const Ref<zvObject> found = zvObject::ScanUpwardForzvObject(hit->collider->Owner());
    const Ref<zvIBallistics> receiver = ReceiverOn(hit->collider->Owner());
    if (found && !Ignored(found, ignore) && !isIgnoredShark(found) && receiver) chosen = Chosen{*hit, receiver};
  }

  if (!chosen) {
    // Looks on the world object itself, where the search above looks on the collider's holder. The
    // receiver may be empty: the surface is still a hit.
    const auto receiverOfObject = [&](const Ref<zvObject>& found) -> Ref<zvIBallistics> {
      return found && !isIgnoredShark(found) ? ReceiverOn(found->Owner()) : nullptr;
    };
    if (bid.checkAsList) {
      Ref<zvIBallistics> slot;
      for (const RayHit& hit :
           CastSphereAll(bid.from, kListCastRadius, dir, length, impactLayers, queryTriggerInteraction)) {
        if (chosen && hit.distance > chosen->hit.distance) continue;
        if (NearOrigin(hit)) continue;
        const Ref<zvObject> found = zvObject::ScanUpwardForzvObject(hit.collider->Owner());
        if (Ignored(found, ignore)) continue;
        // Once a receiver is found it stays, even when a nearer hit replaces the point.
        if (!slot) slot = receiverOfObject(found);
        chosen = Chosen{hit, slot};
      }
    } else {
      auto hit = CastSphere(bid.from, radius, dir, length, impactLayers, queryTriggerInteraction);
      if (hit && Ignored(zvObject::ScanUpwardForzvObject(hit->collider->Owner()), ignore)) hit.reset();
      if (!hit) {
        // The ray is thinner than the sphere, so it can pass beside an ignored object that the
        // sphere touched first.
        hit = CastRay(bid.from, dir, length, impactLayers, queryTriggerInteraction);
        if (hit && Ignored(zvObject::ScanUpwardForzvObject(hit->collider->Owner()), ignore)) hit.reset();
      }
      if (hit) chosen = Chosen{*hit, receiverOfObject(zvObject::ScanUpwardForzvObject(hit->collider->Owner()))};
    }
  }

  if (!chosen) {
    ResetCollision(hidden);
    // The share applies to squares, so the limit is about 0.32 of the muzzle velocity: a shot
    // fired at 900 m/s ends below some 285 m/s.
    if (bid.isProjectile && projectile &&
        LengthSquared(bid.vel) <
            kSlowestShareSquared * projectile->bulletData.muzzleVelocity * projectile->bulletData.muzzleVelocity)
      projectile->EndProjectile();
    return;
  }

  zvBallisticImpact impact;
  impact.name = "default";
  impact.shot = dir;
  impact.pos = chosen->hit.point;
  impact.normal = chosen->hit.normal;
  // The cosine of the angle to the normal: 1 head-on, 0.5 at 60 degrees, near 0 for a graze.
  impact.normalDot = bid.useNormalFactor ? -Dot(impact.normal, dir) : 1;
  impact.impactVelocity = bid.vel * impact.normalDot;
  impact.mode = mode;
  impact.projectile = projectile;
  impact.impactCollider = chosen->hit.collider;
  const Ref<RigidBody> body = chosen->hit.body;
  if (chosen->receiver) {
    impact.SetReceiver(chosen->receiver);
    impact.name = chosen->receiver->GetImpactName();
    ricochetEnabled = false;
  } else if (body) {
    // A receiver found on the body names the impact but does not rule out a bounce; that depends
    // on the mass below.
    if (const Ref<zvIBallistics> receiver = ReceiverOn(body->Owner())) {
      impact.SetReceiver(receiver);
      impact.name = receiver->GetImpactName();
    }
    if (body->Mass() < kLeastRicochetMass) ricochetEnabled = false;
  } else {
    impact.name = "building";
  }
  if (body) {
    impact.body = body;
    // In the body's space the point stays valid while the body moves.
    impact.localImpactPosition = body->Owner()->PointToLocal(impact.pos);
  }
  const float mass = projectile ? projectile->bulletData.m : 0;
  // Force and impulse need the bullet's mass, the other modes take a velocity as it is. A bullet
  // of 0.01 kg at 800 m/s and a `normalDot` of 0.5 gives 4 newton seconds. Without a projectile
  // the mass is 0, and so is this force.
  impact.impactForce =
      mode == ForceMode::Force || mode == ForceMode::Impulse ? impact.impactVelocity * mass : impact.impactVelocity;

  // A test that is not for a flying shot ends with the report: no bounce, no attaching, no end.
  if (!bid.isProjectile) {
    ResetCollision(hidden);
    if (projectile) projectile->Impact(impact);
    return;
  }
  const float n = impact.normalDot;
  // With the default of 0.5 a hit at 0.3 bounces and one at 0.8 stops. A `ricochetDot` of 0 or
  // less lifts the angle limit.
  const bool bounces = ricochetEnabled && (ricochetDot <= 0 || (-ricochetDot <= n && n <= ricochetDot));
  if (bounces) {
    // Mirrors the velocity at the surface: (3, -4, 0) on a floor with normal (0, 1, 0) becomes (3,
    // 4, 0).
    const Vec3 reflected = bid.vel - 2 * Dot(bid.vel, impact.normal) * impact.normal;
    // A graze keeps more speed than a steep hit: at 0.3 the shot keeps 0.7 times 0.8, or 56
    // percent.
    const Vec3 kept = enableRicochetDepreciation ? reflected * (1 - std::abs(n)) * kDepreciatedRicochetShare
                                                 : reflected * kPlainRicochetShare;
    projectile->SetNewVel(kept);
    // The step ends at the surface, not behind it, so the bounced shot flies on from there.
    projectile->SetNewPos(impact.pos);
    impact.ricochet = true;
  } else {
    impact.endProjectile = true;
  }
  ResetCollision(hidden);
  if (impact.ricochet) {
    projectile->Impact(impact);
    return;
  }
  // The end comes last, because its listeners may hide the projectile and detach its trail.
  if (canAttach) projectile->Attach(impact);
  projectile->Impact(impact);
  projectile->EndProjectile();
}

}  // namespace game
