/*
 * Takes objects out of the world: by watching for rest, by a timer, or by blowing them up. The
 * watches wait out a delay, then look at the body every few seconds; one that has stayed asleep
 * loses its collisions, sinks through the ground and is destroyed at a set depth. Resting
 * neighbours can be taken along through a shared list. The destructible object instead adds up its
 * impacts, and its ways of exploding meet in one method that runs once.
 */
#include "game/legacy/removal_behaviours.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/breakable.h"
#include "game/mechanics/physics/buoyancy.h"
#include "game/mechanics/physics/physics_tool_box.h"

namespace game {

ZV_DESCRIBE(zvAutoDestroyObject, "zvDepreciated") {
  ZV_FIELDS(isActive, isFalling, delayTime, maxFloatTime, hasBouyancy, buoy, minY, forceRemovalTime);
}
ZV_DESCRIBE(DestroyedObject, "zvDepreciated") { ZV_FIELDS(isActive, isFalling, delayTime, minY); }
ZV_DESCRIBE(AutoDestruction, "zvDepreciated") { ZV_FIELDS(timeToDestroy); }
ZV_DESCRIBE(AutoDestructionStop, "zvDepreciated") {
  ZV_FIELDS(timeToDestroy, particle, deParentDelay);
  ZV_OPERATIONS(DeParent);
}
ZV_DESCRIBE(zvDestructablePhysicsObject, "zvDepreciated") {
  ZV_FIELDS(forceEndurance, myParticleDisplay, useExplosion, explosionRadius, explosionMinRadius, explosionForce,
            explosionDuration, explosionUpwardFactor, useMeshExplosion, limitedByTime, explosionPos);
  ZV_OPERATIONS(ExplodeObject, JoltMe, DestroyMeshObject, HitExplosion, HitByBullet);
}
ZV_DESCRIBE(zvExplodingBlimp, "zvDepreciated") { ZV_FIELDS(explosionPos, explosion, meshExplosionBodies); }
ZV_DESCRIBE(zvRandomExplodeMesh, "zvDepreciated") {}
ZV_DESCRIBE(zvExplosionPassUpwards, "zvDepreciated") { ZV_OPERATIONS(HitExplosion); }

namespace {

constexpr float kWatchInterval = 5;  ///< Seconds between two passes of a rest watch.
constexpr float kSinkSeconds = 5;
constexpr float kFallDrag = 5;
constexpr float kFallAngularDrag = 1;
constexpr int kSleepsToKill = 2;  ///< It goes on the pass after this many sleeping ones in a row.

/// Every watch that has started, so that one that lets its body go can find its neighbours.
Static<List<Ref<zvAutoDestroyObject>>> s_watches;

/// Lets every body of `object` fall through the world.
void LetFall(const Ref<SceneObject>& object) {
  // Inactive children are included, so no piece keeps its collisions and holds on to the ground.
  // The drag slows the sinking.
  for (const Ref<RigidBody>& body : object->GetAllInChildren<RigidBody>(Inactive::Include)) {
    body->SetDrag(kFallDrag);
    body->SetAngularDrag(kFallAngularDrag);
    body->SetDetectCollisions(false);
    body->WakeUp();  // A body asleep on the ground would stay there.
  }
}

}  // namespace

// zvAutoDestroyObject.

void zvAutoDestroyObject::Started() {
  body = Get<RigidBody>();
  // Entries whose watch is gone are dropped whenever a new one starts, which keeps the shared list
  // from growing without end.
  s_watches->RemoveWhere([](const Ref<zvAutoDestroyObject>& watch) { return !watch; });
  s_watches->Add(this);
  Start(BeginProcess());
}

Routine zvAutoDestroyObject::BeginProcess() {
  // A body already far down has fallen on purpose, so its floor moves down with it.
  constexpr float kFloorBelow = 500;
  co_await Seconds(delayTime);
  // The clock starts after the delay, so the delay counts toward neither the floating time nor the
  // forced removal.
  startKillTime = Clock::Now();
  if (!body) {
    Destroy(Owner());
    co_return;
  }
  // With minY at -50, a body found at -80 gets a floor of -580 and is not removed at the first
  // pass.
  if (body->Position().y < minY) minY = body->Position().y - kFloorBelow;
  if (!buoy) buoy = Get<zvBuoyancy>();
  if (buoy) {
    if (buoy->isFloating) {
      hasBouyancy = true;
      // Floating time comes on top of the limit: 60 seconds with 30 of floating become 90. Zero
      // and negative limits stay as they are.
      if (forceRemovalTime > 0) forceRemovalTime += maxFloatTime;
    } else {
      buoy->Sink(kSinkSeconds);
    }
  }
  if (isActive) Start(checkDeletion());
}

Routine zvAutoDestroyObject::checkDeletion() {
  if (!isActive) {
    co_await NextFrame();
    co_return;
  }
  _sleeps = 0;
  while (isActive) {
    // While the object floats, neither sleep nor the floor is looked at. When the floating time is
    // over it is told to sink, and the usual checks begin with the next pass.
    if (hasBouyancy) {
      if (Clock::Now() - startKillTime > maxFloatTime) {
        if (buoy) buoy->Sink(kSinkSeconds);
        hasBouyancy = false;
      }
    } else {
      const Ref<RigidBody> own = Get<RigidBody>();
      if (own && own->IsSleeping()) {
        // The count must pass 2, so the third sleeping pass in a row removes it. With 5 seconds
        // between passes, a body asleep from the first one goes after about 10 seconds.
        if (++_sleeps > kSleepsToKill) Kill();
      } else {
        _sleeps = 0;
      }
      if (Owner()->Position().y < minY) {
        Kill();
        co_await NextFrame();
      }
    }
    if (CheckFullTime()) Kill();
    co_await Seconds(kWatchInterval);
  }
}

// A negative limit means none. The test is made once a pass, so removal can come up to an interval
// late.
bool zvAutoDestroyObject::CheckFullTime() const {
  return forceRemovalTime >= 0 && Clock::Now() - startKillTime > forceRemovalTime;
}

void zvAutoDestroyObject::Kill() {
  // The pieces of one smash rest against each other, and each that falls out wakes those it held, whose count of
  // resting passes would then start again. So a piece takes along the neighbours that were due to go at their next
  // pass, and a pile goes together.
  constexpr float kNeighbourReach = 1.5f;  ///< Metres.
  // Cleared before the neighbours are called: each of them walks the same list, and this keeps
  // them from calling back here without end.
  isActive = false;
  if (!isFalling) Start(fallOut());
  // Walks a copy, so the nested calls cannot disturb the loop. The reach passes from piece to
  // piece: of three resting at 0, 1 and 2 metres, the first takes the second, which takes the
  // third.
  for (const Ref<zvAutoDestroyObject>& watch : List<Ref<zvAutoDestroyObject>>(*s_watches)) {
    if (watch && watch != this && watch->isActive && watch->_sleeps >= kSleepsToKill &&
        Distance(watch->Owner()->Position(), Owner()->Position()) < kNeighbourReach) {
      watch->Kill();
    }
  }
}

Routine zvAutoDestroyObject::fallOut() {
  constexpr float kSinkDepth = 5;
  isFalling = true;
  LetFall(Owner());
  startFallY = Owner()->Position().y;
  while (isFalling) {
    // Depth is measured from where the fall began: an object let go at a height of 3 is destroyed
    // once it is below -2.
    if (Owner()->Position().y < startFallY - kSinkDepth) {
      isFalling = false;
      Destroy(Owner());
      co_return;
    }
    co_await NextFrame();
  }
}

// DestroyedObject.

Routine DestroyedObject::DestroyProcess() {
  rb = Get<RigidBody>();
  co_await Seconds(delayTime);
  if (rb) {
    Start(checkDeletion());
  } else {
    Destroy(Owner());
  }
}

Routine DestroyedObject::checkDeletion() {
  constexpr float kFloorBelow = 100;
  constexpr float kOutOfWorld = -50;
  constexpr float kLastSecond = 1;
  int sleeps = 0;
  while (isActive) {
    if (rb && rb->IsSleeping()) {
      // The depth for fallOut is set anew from each resting place: a body asleep at 4 sinks to -96
      // before it goes.
      minY = rb->Position().y - kFloorBelow;
      if (++sleeps > kSleepsToKill) {
        isActive = false;
        if (!isFalling) Start(fallOut());
      }
    } else {
      sleeps = 0;
    }
    if (Owner()->Position().y < kOutOfWorld) {
      // Ends a fall in progress, so that fallOut does not destroy the object as well.
      isFalling = false;
      Destroy(Owner(), kLastSecond);
    }
    co_await Seconds(kWatchInterval);
  }
}

Routine DestroyedObject::fallOut() {
  constexpr float kLastSecond = 1;
  isFalling = true;
  LetFall(Owner());
  while (isFalling) {
    if (Owner()->Position().y < minY) {
      isFalling = false;
      Destroy(Owner(), kLastSecond);
      co_return;
    }
    co_await NextFrame();
  }
}

// The timed ones.

void AutoDestruction::Started() {
  LogInfo("CS DEPRECIATION AutoDestruction OLD");
  Destroy(Owner(), timeToDestroy);
}

void AutoDestructionStop::DeParent() {
  if (particle) {
    // Detached first, so the particle no longer moves with the owner or goes with it; each then
    // needs a timer of its own.
    particle->SetParent(nullptr);
    Destroy(particle, timeToDestroy);
  }
  Destroy(Owner(), timeToDestroy);
}

// zvDestructablePhysicsObject.

void zvDestructablePhysicsObject::Started() {
  if (!explosionPos) {
    for (const Ref<SceneObject>& object : Owner()->Tree()) {
      if (object->Name() == "ExplosionPosition") explosionPos = object;  // The last one found wins.
    }
    if (!explosionPos) explosionPos = Owner();
  }
  // Noted once here, so a particle display set after the start is not shown.
  hasParticle = static_cast<bool>(myParticleDisplay);
  if (!myAudioSource) myAudioSource = Get<AudioSource>();
  hasAudio = static_cast<bool>(myAudioSource);
  if (limitedByTime > 0) {
    timeLimited = true;
    // Called by name, and ExplodeObject cancels it by the same name, so the two strings must
    // match. A limit of zero or less sets no timer.
    CallLater("DestroyMeshObject", limitedByTime);
  }
}

void zvDestructablePhysicsObject::CollisionBegan(const Collision& collision) {
  if (isDestroyed) return;
  if (collision.body && collision.body->Owner()->Tag() == "Balloon") return;
  JoltMe(Length(collision.relativeVelocity));
}

void zvDestructablePhysicsObject::JoltMe(float colMag) {
  if (isDestroyed) return;
  // Impacts add up and do not wear off: with an endurance of 10, hits of 4, 4 and 3 explode it at
  // the third. A total of exactly 10 still holds.
  endured += colMag;
  if (endured > forceEndurance) ExplodeObject();
}

void zvDestructablePhysicsObject::HitExplosion() {
  // An object without useExplosion ignores blasts and bullets here, and can still break through
  // JoltMe.
  if (useExplosion) ExplodeObject();
}

void zvDestructablePhysicsObject::HitByBullet() {
  if (useExplosion) ExplodeObject();
}

void zvDestructablePhysicsObject::ExplodeObject() {
  if (isDestroyed) return;
  CancelCalls("DestroyMeshObject");
  // Set before the blast, so a hit or jolt that comes back while it runs finds the object already
  // destroyed and stops.
  isDestroyed = true;
  if (hasParticle) Instantiate(myParticleDisplay, Owner()->Position(), kIdentity);
  if (useExplosion) {
    useExplosion = false;
    doExplosion(explosionPos ? explosionPos->Position() : Owner()->Position());
  }
  // The children are told while the object still exists, which is why the destruction comes last.
  if (useMeshExplosion) Owner()->Broadcast("Explode");
  if (hasAudio && myAudioSource) myAudioSource->Play();
  Destroy(Owner());
}

void zvDestructablePhysicsObject::doExplosion(const Vec3& position) {
  zvPhysicsToolBox::GetInstance()->PointExplosion(position, explosionMinRadius, explosionRadius, explosionForce,
                                                  explosionDuration, explosionUpwardFactor);
}

// The rest.

Routine zvExplodingBlimp::Blow() {
  const Ref<SceneObject> at = explosionPos ? explosionPos : Owner();
  if (explosion) Instantiate(explosion, at->Position(), at->Rotation());
  // The effect appears at once and the pieces break at the end of the frame. Each is told to
  // explode before it is destroyed, and pieces already gone are passed over.
  co_await EndOfFrame();
  for (const Ref<SceneObject>& piece : meshExplosionBodies) {
    if (!piece) continue;
    piece->Send("Explode");
    Destroy(piece);
  }
}

Routine zvRandomExplodeMesh::BreakSome() {
  constexpr int kFaces = 4;  ///< One in four breaks.
  co_await EndOfFrame();
  for (const Ref<zvBreakable>& piece : GetAllInChildren<zvBreakable>()) {
    // Each piece is drawn for separately, so one run may break none of them or all.
    if (RandomRange(0, kFaces) == kFaces - 1) piece->BreakObject();
  }
}

void zvExplosionPassUpwards::HitExplosion() {
  const Ref<Collider> collider = Get<Collider>();
  // The body may sit on another object than the collider, and that object gets the message.
  // Without a collider or a body the hit ends here.
  const Ref<RigidBody> body = collider ? collider->AttachedBody() : nullptr;
  // Sending it to its own object would reach this again, without end.
  if (body && body->Owner() != Owner()) body->Owner()->Send("HitExplosion");
}

}  // namespace game
