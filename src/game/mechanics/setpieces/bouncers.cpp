/*
 * Throws back what lands on a surface or mattress. Both bouncers hand their collisions to one
 * shared routine, Bounce, with a Law holding the few points where they differ. Bounce gathers the
 * bodies to throw, settles the impact speed, pushes them from each contact point and plays a
 * sound; the Law's hooks animate the visual before or after the push. The relays at the end let a
 * child collider feed its parent's bouncer.
 */
#include "game/mechanics/setpieces/bouncers.h"

#include <cmath>
#include <numbers>

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/body/pose/auto_animation_component.h"
#include "game/core/objects/object.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/props/prop_item.h"

namespace game {

ZV_DESCRIBE(zvSurfaceBouncer, "zvMechanics") {
  ZV_FIELDS(useSpherical, useNormal, useImpactNormal, impactNormalFactor, useProximityBodies, jumpPower, forceMode,
            minCreatureJump, maxJumpPower, scaleTarget, scaleFactor, scaleMinInteraction, punchAnimation, localNormal,
            useScale, onlyBounceOffMask, bounceMask, soundClip, forceMask, ForceLimpThreshold);
}

ZV_DESCRIBE(zvMatressBouncer, "zvMechanics") {
  ZV_FIELDS(useSpherical, useNormal, useImpactNormal, impactNormalFactor, useProximityBodies, jumpPower, scaleTarget,
            maxJumpPower, forceMode, scaleFactor, punchAnimation, localNormal, scaleY, scaleX, onlyBounceOffMask,
            bounceMask, soundClip, forceMask, ForceLimpThreshold);
}

ZV_DESCRIBE(zvCollisionPassUpwardsBouncer, "zvMechanics") { ZV_FIELDS(target); }

ZV_DESCRIBE(zvCollisionPassUpwardsMatress, "zvMechanics") { ZV_FIELDS(target); }

namespace {

constexpr float kPushScale = 0.03f;  // Of speed × jump power, for the explosion-style push.
constexpr float kPushRadius = 2;     // Metres.
constexpr float kPushUpward = 1;
constexpr float kPunchSpeedRange = 40;  // Metres a second over which the punch grows to full.

/// What differs between the two bouncers.
struct Law {
  /// For a creature: its heavy factor.
  float (*heavyFactor)(zvObject& creature);
  // Metres a second; held props are raised to it as well.
  float leastCreatureSpeed;
  /// Run after a contact's bodies are gathered and before its push, with its speed; may be empty.
  std::function<void(float speed)> beforePush;
  /// Run after a contact's push, with its speed; may be empty.
  std::function<void(float speed)> afterPush;
};

/// The bounce of one collision, the same for both bouncers.
template <class Bouncer>
void Bounce(Bouncer& bouncer, const Collision& collision, const Law& law) {
  if (collision.contacts.IsEmpty()) return;
  const Vec3 v = collision.relativeVelocity;
  // Kept across contacts, so bodies found at an earlier contact are pushed at the later ones too.
  List<Ref<RigidBody>> gathered;
  float f = 1;
  const int examined = std::min(collision.contacts.Count(), zvSurfaceBouncer::kContactsExamined);
  for (int index = 0; index < examined; ++index) {
    const Vec3 p = collision.contacts[index].point;
    const Ref<Collider> c = collision.collider;
    const Ref<RigidBody> b = collision.body;
    // Collider and mask are the same for each contact, so one refusal ends the whole collision.
    if (bouncer.onlyBounceOffMask && (!c || !bouncer.bounceMask.Contains(c->Owner()->Layer()))) return;
    if (!b) continue;
    float s = Length(v);
    bool creature = false;
    bool held = false;
    if (!b->IsKinematic()) {
      const Ref<zvObject> o = zvObject::FindzvObjectForBody(b);
      // A moving body that belongs to no zvObject is not bounced at all: no push, hook or sound.
      if (!o) return;
      if (o->IsCreature()) {
        f = law.heavyFactor(*o);
        // Tests the true impact speed, before the floor and the cap below change it.
        if (s > bouncer.ForceLimpThreshold) o->ForceLimp();
        creature = true;
      } else {
        held = o->IsPortable() && o->prop && o->prop->IsHeld();
        if (held) f = 1;
      }
      // In this mode the lander only triggers the bounce; what is thrown are the moving bodies
      // around scaleTarget, and none without one.
      if (bouncer.useProximityBodies) {
        if (bouncer.scaleTarget) {
          for (const Ref<Collider>& near :
               OverlapSphere(bouncer.scaleTarget->Position(), zvSurfaceBouncer::kGatherRadius, bouncer.forceMask)) {
            const Ref<RigidBody> body = near->AttachedBody();
            // One body can own several colliders in the sphere; the check adds it once, so it is
            // not pushed twice per contact.
            if (body && !body->IsKinematic() && !gathered.Contains(body)) gathered.Add(body);
          }
        }
      } else {
        gathered.AddAll(o->bodies());
      }
    }
    // Gets the raw speed, while afterPush gets the speed after floor and cap.
    if (law.beforePush) law.beforePush(s);
    // The floor comes before the cap, so the cap has the last word. With jumpPower 8 and
    // maxJumpPower 100, a creature landing at 5 is raised to 20 on a surface bouncer, then cut to
    // 100 / 8 = 12.5, since 20 × 8 is 160.
    if ((creature || held) && s < law.leastCreatureSpeed) s = law.leastCreatureSpeed;
    if (s * bouncer.jumpPower > bouncer.maxJumpPower) s = bouncer.maxJumpPower / bouncer.jumpPower;
    for (const Ref<RigidBody>& body : gathered) {
      // At a speed of 12.5 and jumpPower 8 the force is 12.5 × 8 × 0.03 = 3, or 30 for a creature
      // with factor 10.
      if (body)
        body->AddExplosionForce(f * s * bouncer.jumpPower * kPushScale, p, kPushRadius, kPushUpward, bouncer.forceMode);
    }
    if (law.afterPush) law.afterPush(s);
    // The time is stored on the bouncer, so several contacts, or quick repeated landings, give one
    // sound.
    if (bouncer.soundClip && Clock::Now() - bouncer.lastSoundPlay > zvSurfaceBouncer::kSoundSeconds) {
      zvMusicChannelManager::SoundPlayOneTimeSpace(bouncer.Owner()->Position(), bouncer.soundClip,
                                                   zvSurfaceBouncer::kSoundVolume, 1);
      bouncer.lastSoundPlay = Clock::Now();
    }
  }
}

// An authored target is kept. Otherwise just the direct parent is searched, and the target stays
// empty if the parent lacks the component.
template <class Relay, class Target>
void FindTarget(Relay& relay) {
  if (relay.target) return;
  if (const Ref<SceneObject> parent = relay.Owner()->Parent()) relay.target = parent->template Get<Target>();
}

}  // namespace

// Rises fast and then levels off as value goes from 0 to 1: from 0 to 10, a value of 0.5 already
// gives about 7.07.
float zvSurfaceBouncer::easeOutSine(float start, float end, float value) {
  return (end - start) * std::sin(value * std::numbers::pi_v<float> / 2) + start;
}

// Surface bouncer.

void zvSurfaceBouncer::Started() {
  // Counts as a sound just played, so landings in the first 0.8 seconds are silent.
  lastSoundPlay = Clock::Now();
  if (!punchAnimation) punchAnimation = GetInChildren<zvPunchAnimation>();
}

void zvSurfaceBouncer::ProcessCollision(const Collision& collision) {
  const Law law{
      .heavyFactor = [](zvObject& o) { return o.isPig() || o.isAlligator() || o.isShark() ? 10.0f : 1.0f; },
      .leastCreatureSpeed = minCreatureJump,
      .beforePush =
          [this](float speed) {
            if (!useScale || speed <= scaleMinInteraction || !punchAnimation) return;
            // Only the speed above the threshold counts: 30 with a threshold of 20 gives 10 / 40 =
            // 0.25.
            punchAnimation->SetFactor((speed - scaleMinInteraction) / kPunchSpeedRange);
            punchAnimation->StartPunchAnimation();
          },
  };
  Bounce(*this, collision, law);
}

// Mattress.

void zvMatressBouncer::Started() {
  lastSoundPlay = Clock::Now();
  if (!punchAnimation) punchAnimation = GetInChildren<zvPunchAnimation>();
}

void zvMatressBouncer::ProcessCollisionV3(const Collision& collision) {
  const Law law{
      .heavyFactor = [](zvObject& o) { return o.isPig() ? kPigFactor : 1.0f; },
      .leastCreatureSpeed = kLeastCreatureSpeed,
      .afterPush =
          [this](float speed) {
            if (!scaleTarget) return;
            if (scaleY) {
              if (!punchAnimation) return;
              // This speed is already capped: with the default jumpPower and maxJumpPower it is at
              // most 12.5, a factor of 0.3125.
              punchAnimation->SetFactor(speed / kPunchSpeedRange);
              punchAnimation->StartPunchAnimation();
            } else {
              Start(scaleX ? ScaleRoutineX() : ScaleRoutine());
            }
          },
  };
  Bounce(*this, collision, law);
}

Routine zvMatressBouncer::ScaleRoutineX() { return Wobble(0); }

Routine zvMatressBouncer::ScaleRoutine() { return Wobble(1); }

// Squeezes and stretches one axis of scaleTarget in a fading cosine, once per frame for
// kWobbleSeconds. Disabled ends it by clearing isScaling.
Routine zvMatressBouncer::Wobble(int axis) {
  constexpr float kAmplitude = 0.05f;
  constexpr float kTurns = 1080;  // Degrees: three swings.
  // A bounce during a wobble keeps the running start time, so its routine follows the same swing
  // instead of starting over.
  if (!isScaling) {
    scaleTime = Clock::Now();
    isScaling = true;
  }
  while (isScaling && scaleTarget) {
    const float t = (Clock::Now() - scaleTime) / kWobbleSeconds;
    // Read afresh each frame and changed on one axis, so the other axes keep what anything else
    // has set.
    Vec3 scale = scaleTarget->LocalScale();
    if (t > 1) {
      isScaling = false;
      // The wobble swings around 1 and ends on exactly 1, so the visual's resting scale on this
      // axis has to be 1.
      scale[axis] = 1;
      scaleTarget->SetLocalScale(scale);
      co_return;
    }
    // The sine fades the swing out: t = 0 gives 0.95, t = 1/6 about 1.048, and t = 1 gives 1.
    scale[axis] = 1 - kAmplitude * std::cos(Radians(t * kTurns)) * std::sin(Radians((1 - t) * 90));
    scaleTarget->SetLocalScale(scale);
    co_await NextFrame();
  }
}

// Relays.

void zvCollisionPassUpwardsBouncer::Started() { FindTarget<zvCollisionPassUpwardsBouncer, zvSurfaceBouncer>(*this); }

// The target's own mask, powers and sound timer apply, as if it had been hit itself.
void zvCollisionPassUpwardsBouncer::CollisionBegan(const Collision& collision) {
  if (target) target->ProcessCollision(collision);
}

void zvCollisionPassUpwardsMatress::Started() { FindTarget<zvCollisionPassUpwardsMatress, zvMatressBouncer>(*this); }

void zvCollisionPassUpwardsMatress::CollisionBegan(const Collision& collision) {
  if (!target) return;
  LogInfo("gota collision");
  target->ProcessCollisionV3(collision);
}

}  // namespace game
