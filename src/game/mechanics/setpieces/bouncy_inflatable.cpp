/*
 * Queues the collisions that reach an inflatable, then turns them into pushes, a wobbling stretch
 * and impact sounds. Collision callbacks, direct or relayed from a child collider, go through
 * ProcessCollisionInfo, which only adds to impactData. ProcessPhysics drains that queue once a
 * step: Update builds the hits, feeds the energy and queues sounds, and Push then throws the
 * bodies. ProcessSounds runs per frame and empties the sound queue. Nothing is processed until
 * Init has run.
 */
#include "game/mechanics/setpieces/bouncy_inflatable.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/rigid_body.h"
#include "game/core/objects/object.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/props/prop_item.h"

namespace game {

ZV_DESCRIBE(zvBouncyInflatableObject, "zvMechanics") {
  ZV_FIELDS(scaleTarget, maxCollisionDetail, maxProcessPerPass, maximumScaleDisplacement, negativeEnergyFactor,
            repulseDepreciation, maxBounceStrength, stretchEnergy, normalFactor, impactFactor, combinedFactor,
            processStayCollision, minMass, maxMass, massCurve, forceMode, creatureMultiplier, soundClip);
}

ZV_DESCRIBE(zvCollisionPassUpwards, "zvMechanics") { ZV_FIELDS(target); }

namespace {

constexpr float kTiny = 0.00001f;

Vec3 NormalizedOrZero(const Vec3& v) { return Length(v) <= kTiny ? kZero : v / Length(v); }

}  // namespace

// The body is tested first, so a hit without one fails before its position is read. The 4 is the
// squared distance.
bool zvInflatableHit::Validate() const { return rb && LengthSquared(hitPos - rb->Position()) < 4; }

void zvBouncyInflatableObject::Init() {
  if (std::exchange(inited, true)) return;
  Initialize();
}

void zvBouncyInflatableObject::Initialize() {
  impactData.Clear();
  objectCollisionsByObjectId.Clear();
  soundEvents.Clear();
  impactTime().Restart();
}

// Queues at most one record per collision: the loop returns at the first contact whose body leads
// to an object. No force is applied here; that waits for ProcessPhysics.
void zvBouncyInflatableObject::ProcessCollisionInfo(const Collision& collision) {
  if (collision.contacts.IsEmpty()) return;
  const int examined = std::min(collision.contacts.Count(), maxCollisionDetail);
  for (int index = 0; index < examined; ++index) {
    const Ref<RigidBody> body = collision.body;
    if (!body) continue;
    const Ref<zvObject> obj = zvObject::FindzvObjectForBody(body);
    if (!obj) {
      LogError("collision with inflatable RB no assigned Object [ID] {}", body->Owner()->Name());
      continue;
    }
    const bool heldProp = obj->IsPortable() && obj->prop && obj->prop->IsHeld();
    const float multiplier = obj->IsCreature() || heldProp ? creatureMultiplier : 1;
    impactData.Add({body, obj, collision.relativeVelocity, collision.contacts[index], multiplier});
    return;
  }
}

void zvBouncyInflatableObject::Update(const zvInflatableCollisionData& data) {
  if (!data.obj) return;
  const Vec3 n = data.contactPoint.normal;
  const Vec3 v = data.relativeVelocity;
  if (Dot(n, v) > 0) {
    // Each axis keeps the stronger of two values with the same sign, and adds values of opposite
    // sign. Energy 5 with velocity 3 gives 8, clamped to 5; energy 5 with velocity -2 gives 3.
    // Repeated hits from one side therefore cannot pile up energy.
    for (int axis = 0; axis < 3; ++axis) {
      const float low = std::min(energy[axis], v[axis]);
      const float high = std::max(energy[axis], v[axis]);
      energy[axis] = Clamp(energy[axis] + v[axis], low, high);
    }
    soundEvents.Add({soundClip, data.contactPoint.point, Clamp01(Length(v) / maxBounceStrength)});
  }
  zvInflatableHit hit{data.body,      data.body ? data.body->Position() : kZero, n, v, v - 2 * Dot(v, n) * n,
                      data.multiplier};
  zvInflatableObjectEvent& entry = objectCollisionsByObjectId[data.obj->id];
  if (entry.hits.IsEmpty() && !entry.obj) {
    entry.objectId = data.obj->id;
    entry.obj = data.obj;
  }
  entry.hits.Add(hit);
}

void zvBouncyInflatableObject::Push(zvInflatableHit& hit) {
  const float m = hit.rb->Mass();
  // Mass 1 gives 0 and mass 2000 gives 1 with the defaults, so minMass and maxMass must differ.
  const float t = (m - minMass) / (maxMass - minMass);
  float k = massCurve.Evaluate(t);
  // These modes ignore the body's mass, so this division cancels the factor m in the force below.
  // The change of speed then matches that of the impulse mode.
  if (forceMode == ForceMode::VelocityChange || forceMode == ForceMode::Acceleration) k /= m;
  const Vec3 r = NormalizedOrZero(hit.inverseImpactVelocity);
  const Vec3 force = (r * impactFactor - hit.normal * normalFactor) * combinedFactor * k *
                     (m * Dot(hit.normal, hit.impactVelocity)) * hit.multiplier;
  hit.rb->AddForce(force, forceMode);
}

void zvBouncyInflatableObject::ProcessPhysics() {
  if (!inited) return;
  // Scan: the first few records become hits, the rest are dropped.
  const int scanned = std::min(impactData.Count(), maxProcessPerPass);
  for (int index = 0; index < scanned; ++index) Update(impactData[index]);
  impactData.Clear();

  // Energy, and the stretch it drives.
  const float magnitude = Length(energy);
  const float s = std::min(magnitude, maxBounceStrength);
  const Vec3 d = magnitude <= kTiny ? kZero : energy / magnitude;
  // A damped spring: the restoring term builds up against the energy until it swings it back. With
  // the defaults, energy 10 along x goes to 8, 4.6, 0.62 and then about -3.09 in successive steps.
  repulsive = repulsive * repulseDepreciation - d * s * negativeEnergyFactor;
  energy = d * s + repulsive;
  if (scaleTarget) {
    // Energy 50 along x gives 0.075, so x scales to 1.075, or to 0.925 when the energy points the
    // other way. stretchEnergy must not be zero.
    const float a = std::min(Length(energy), stretchEnergy) / stretchEnergy * maximumScaleDisplacement;
    const Vec3 e = NormalizedOrZero(energy);
    scaleTarget->SetLocalScale({1 + e.x * a, 1 + e.y * a, 1});
  }

  // Push.
  for (auto& [id, entry] : objectCollisionsByObjectId) {
    // The index moves on only after a push, because RemoveAt brings the next hit into the current
    // place.
    for (int index = 0; index < entry.hits.Count();) {
      if (!entry.hits[index].Validate()) {
        entry.hits.RemoveAt(index);
        continue;
      }
      Push(entry.hits[index]);
      ++index;
    }
  }
  objectCollisionsByObjectId.Clear();
}

void zvBouncyInflatableObject::ProcessSounds() {
  // Only the first queued event can sound. The queue is cleared every frame, so impacts within the
  // interval are dropped, not delayed.
  if (!soundEvents.IsEmpty() && impactTime().Seconds() > kSoundSeconds) {
    const zvImpactSoundEvent& first = soundEvents.First();
    zvMusicChannelManager::SoundPlayOneTimeSpace(first.pos, first.clip, first.vol, 1);
    impactTime().Restart();
  }
  soundEvents.Clear();
}

// Relay.

void zvCollisionPassUpwards::Started() {
  // A target that is already set wins; otherwise only the direct parent is searched.
  if (target) return;
  if (const Ref<SceneObject> parent = Owner()->Parent()) target = parent->Get<zvBouncyInflatableObject>();
}

void zvCollisionPassUpwards::CollisionBegan(const Collision& collision) {
  if (!target) return;
  if (Owner()->Name() == "meshcollider") LogInfo("got a meshcollider collision");
  target->ProcessCollisionInfo(collision);
}

}  // namespace game
