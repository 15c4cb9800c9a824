/*
 * Runs the small moving pieces of the activity: peptides that fall until a frog's head comes near,
 * homing missiles, and objects that turn to the camera. Peptide and missile share the helpers for
 * turning and moving, which work with or without a free rigid body. Both are started by an
 * explicit call, `StartPeptide` or `LaunchMissile`, which sets the clock that later ends them. The
 * frame and physics methods then carry the state on, through a target and a flag that marks the
 * end.
 */
#include "game/activities/cascade/pieces.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/text.h"
#include "engine/physics/constant_force.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/core/singleton.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/frog/ragdoll/ragdoll_controller.h"
#include "game/frog/ragdoll/ragdoll_limb_unit.h"
#include "game/ui/text/text_display_sprites.h"

namespace game::zvCascade {

namespace {

Vec3 DirectionOf(const Vec3& v) {
  const float length = Length(v);
  return length <= 1e-5f ? Vec3(0) : v / length;
}

/// Torque that turns `forward` towards `to`, by the angle between them in degrees.
Vec3 TurnTorque(const Vec3& forward, const Vec3& to, float gain) {
  // An angle needs two directions, so a vector of almost no length counts as angle 0 and gives no
  // torque.
  const float angle = Length(forward) * Length(to) < 1e-15f ? 0 : Angle(forward, to);
  // `to` is not normalised, so the torque grows with its length: at 90 degrees and length 2, a
  // unit `forward` gives 180 times `gain`.
  return Cross(forward, to) * angle * gain;
}

/// Moves a kinematic body's object by `delta`, or sets a free body's velocity to cover it in `seconds`.
void MoveBody(const Ref<RigidBody>& body, const Ref<SceneObject>& object, const Vec3& delta, float seconds) {
  // The object is moved directly when physics does not drive it. Otherwise a `delta` of 2 over
  // 0.02 seconds becomes a velocity of 100, and a frame of no length leaves the velocity alone.
  if (!body || body->IsKinematic()) {
    object->SetPosition(object->Position() + delta);
  } else if (seconds > 0) {
    body->SetVelocity(delta / seconds);
  }
}

// Null while the frog has no ragdoll or no head limb, so callers must test the result; `frog`
// itself must be set.
Ref<SceneObject> HeadOf(const Ref<zvFrogData>& frog) {
  const auto ragdoll = frog->GetRagdoll();
  if (!ragdoll || !ragdoll->headLimb) return nullptr;
  return ragdoll->headLimb->Owner();
}

}  // namespace

ZV_DESCRIBE(zvCascadePeptide, "zvCascade") {
  ZV_FIELDS(peptidePart, pepCount, forwardOffset, collectionDistance, attractionDistance, cf);
}

Vec3 zvCascadePeptide::RandomDirection() {
  // Three draws close to zero give a zero vector rather than a direction.
  return DirectionOf(Vec3(_chance.Range(-1.0f, 1.0f), _chance.Range(-1.0f, 1.0f), _chance.Range(-1.0f, 1.0f)));
}

void zvCascadePeptide::StartPeptide() {
  myBody = Owner()->Get<RigidBody>();
  if (!cf) cf = Owner()->Get<ConstantForce>();
  ArrangePeptides();
  startTime = Clock::Now();
}

void zvCascadePeptide::ArrangePeptides() {
  const Vec3 axis = RandomDirection();
  const Vec3 centre = Owner()->Position();
  for (int i = 0; i < pepCount && peptidePart; ++i) {
    // Places the parts at the middle of equal sections around the centre: 4 parts lie at -3/8,
    // -1/8, 1/8 and 3/8 of `kSpread`.
    const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(pepCount) * kSpread - kSpread / 2;
    const Vec3 place = centre + axis * along + RandomDirection() * kJitter;
    // The first place takes `peptidePart` itself and the others take copies of it, so `pepCount`
    // is the total.
    if (i == 0) {
      peptidePart->SetParent(Owner());
      peptidePart->SetPosition(place);
    } else {
      Instantiate(peptidePart, place, Owner()->Rotation(), Owner());
    }
  }
  // `Frame` does nothing for an uncollected peptide before this is set.
  started = true;
}

void zvCascadePeptide::TurnTowards(const Vec3& point) {
  if (myBody) myBody->AddTorque(TurnTorque(Owner()->Forward(), point - Owner()->Position(), kTurnTorque));
}

void zvCascadePeptide::Move(const Vec3& delta) { MoveBody(myBody, Owner(), delta, Clock::Delta()); }

void zvCascadePeptide::Frame() {
  // Collection only sets the flag; the object goes at the start of the next frame.
  if (isCollected) return Destroy(Owner());
  if (!started) return;
  // The frog is gone, so the search for another begins in the next frame.
  if (isTargeted && !targetFrog) {
    isTargeted = false;
    return;
  }
  const Vec3 position = Owner()->Position();
  if (!isTargeted) {
    // Starting from the limit means that only heads closer than `attractionDistance` count, and of
    // those the nearest wins.
    float nearest = attractionDistance;
    for (const Ref<zvFrogData>& frog : zvDepreciated::zvFrogManager::GetInstance()->GetPlayerFrogs()) {
      if (!frog || !frog->frogStarted || frog->isKilled) continue;
      const Ref<SceneObject> head = HeadOf(frog);
      if (!head) continue;
      const float distance = Distance(head->Position(), position);
      if (distance < nearest) {
        nearest = distance;
        targetFrog = frog;
      }
    }
    if (!targetFrog) {
      // Pulls towards the origin. The force is scaled by the mass, so heavy and light peptides
      // accelerate alike.
      if (cf && myBody) cf->force = DirectionOf(position) * -kPull * myBody->Mass();
      // Counted from `StartPeptide`, and looked at only while no frog is in reach.
      if (Clock::Now() - startTime > kUnclaimedSeconds) isCollected = true;
      return;
    }
    isTargeted = true;
  }
  const Ref<SceneObject> head = HeadOf(targetFrog);
  // The target is kept while its head is missing, and the peptide merely waits.
  if (!head) return;
  // The peptide turns towards the head but moves to a point in front of it.
  const Vec3 goal = head->Position() + head->Forward() * forwardOffset;
  TurnTowards(head->Position());
  Move(DirectionOf(goal - position) * kStep);
  // `position` was read before the move, so an arrival made in this frame is noticed in the next.
  if (Distance(goal, position) < collectionDistance) {
    targetFrog->CollectPeptide();
    isCollected = true;
  }
}

Static<Ref<zvPeptideCreator>> zvPeptideCreator::instance;

ZV_DESCRIBE(zvPeptideCreator, "zvCascade") { ZV_FIELDS(peptide); }

Ref<zvPeptideCreator> zvPeptideCreator::GetInstance() {
  return FindManager(*instance, {.byType = true, .create = "PeptideCreator"});
}

void zvPeptideCreator::DropPeptide(const Vec3& position, const Quat& rotation, int count) {
  if (!peptide) return;
  // All copies start at the same place; a count of zero or less makes none.
  for (int i = 0; i < count; ++i) Instantiate(peptide, position, rotation);
}

ZV_DESCRIBE(zvSideWinder, "zvCascade") { ZV_FIELDS(heatDetection, explosion); }

void zvSideWinder::LaunchMissile(LayerMask layers) {
  // Must be set before `DetectHeat`, which casts against these layers.
  heatDetection = layers;
  launchTime = Clock::Now();
  DetectHeat();
  // Aimed before the velocity is set, because that follows the forward direction.
  if (hasTarget && target) Owner()->LookAt(target->Position());
  if (const auto body = Owner()->Get<RigidBody>(); body && Clock::Delta() > 0) {
    // The speed is 10 units for each frame: at 0.02 seconds that is 500 a second.
    body->SetVelocity(Owner()->Forward() * 10.0f / Clock::Delta());
  }
  if (const auto audio = Owner()->Get<AudioSource>()) audio->Play();
}

void zvSideWinder::DetectHeat() {
  if (!target) hasTarget = false;
  const Vec3 forward = Owner()->Forward();
  const std::optional<RayHit> hit =
      CastSphere(Owner()->Position() + forward * kCastAhead, kCastRadius, forward, kCastReach, heatDetection);
  // Finding nothing keeps the present target, so the missile goes on after one that has left the
  // cast.
  if (!hit || !hit->object) return;
  // A new object replaces a living target only when it is nearer.
  if (!target || hit->distance < Distance(Owner()->Position(), target->Position())) target = hit->object;
  hasTarget = true;
}

void zvSideWinder::ExplodeMissile() {
  // Fuse, lifetime and collision can all lead here; only the first call makes the effect and
  // destroys the object.
  if (std::exchange(destroyed, true)) return;
  if (explosion) {
    const auto effect = Instantiate(explosion, Owner()->Position(), Owner()->Rotation());
    if (effect) effect->SetName("zvSideWinder_expl");
  }
  Destroy(Owner());
}

void zvSideWinder::LateFrame() {
  if (destroyed) return;
  if (!target) {
    hasTarget = false;
  } else if (hasTarget && Distance(target->Position(), Owner()->Position()) < kFuse) {
    // Returns at once, so that a missile that has exploded does not look for a new target.
    return ExplodeMissile();
  }
  DetectHeat();
}

void zvSideWinder::PhysicsStep() {
  if (destroyed) return;
  if (!target) hasTarget = false;
  const auto body = Owner()->Get<RigidBody>();
  if (hasTarget && body)
    body->AddTorque(TurnTorque(Owner()->Forward(), target->Position() - Owner()->Position(), kTurnTorque));
  mySpeed = kCruise;
  // The forward step is a distance for each physics step, which `MoveBody` turns into a velocity
  // for a free body.
  MoveBody(body, Owner(), Owner()->Forward() * mySpeed, Clock::Delta());
  // Ends a missile that has met nothing, whether or not it has a target.
  if (Clock::Now() - launchTime > kLifetime) ExplodeMissile();
}

void zvSideWinder::CollisionBegan(const Collision& /*collision*/) { ExplodeMissile(); }

ZV_DESCRIBE(zvFaceCamera, "zvCascade") { ZV_FIELDS(forceShow); }

void zvFaceCamera::Started() {
  _renderer = Owner()->Get<Renderer>();
  // Without `forceShow` the renderer is left as it was.
  if (forceShow && _renderer) _renderer->SetEnabled(true);
}

void zvFaceCamera::AboutToBeDrawn(const Ref<Camera>& camera) {
  if (!camera || !Owner()->IsActive()) return;
  // Taking the camera's own up direction keeps the object level in the picture when the camera
  // rolls.
  Owner()->LookAt(camera->Owner()->Position(), camera->Owner()->Up());
}

ZV_DESCRIBE(zvRadarCamera, "zvCascade") { ZV_FIELDS(trackTransform); }
ZV_DESCRIBE(zvSecretaseDistribution, "zvCascade") {
  ZV_FIELDS(spawnLocations, naturalAlpha, naturalGamma, naturalBeta, currentBeta, currentAlpha, currentGamma,
            alphaInterval, betaInterval, gammaInterval, isSpawningAlpha, isSpawningBeta, isSpawningGamma);
}
ZV_DESCRIBE(zvGameOverDisplay, "zvCascade") { ZV_FIELDS(title, totalBeta, totalGamma); }

}  // namespace game::zvCascade
