/*
 * Gathers physics contacts, turns them into timed impact reports and lets these, shots or blasts
 * break an object once. The detection sums impacts in its collision callbacks and, in its physics
 * step, averages them and raises onImpact; the breakable passes that on as onImpactObject, and the
 * force reaction reads the averaged velocity and may call back into BreakObject. The sums are
 * cleared right after the event, so a listener has to read them while it is being called. The
 * broken flag is shared by normal and forced breaks, so whichever comes first silences the other.
 */
#include "game/weapons/damage/breakable_object.h"

#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "game/core/dispatcher.h"
#include "game/core/objects/object.h"

namespace game {

ZV_DESCRIBE(zvBreakableObject, "zvDamage") {
  ZV_FIELDS(onBreakObject, onImpactObject, onForceBreakObject, hasImpactDetection, broken);
  ZV_OPERATIONS(BreakObject, ForceBroken);
}
ZV_DESCRIBE(zvContainerBreakableObject, "zvDamage") { ZV_FIELDS(BreakOnBallistics, BreakOnExplosion); }
ZV_DESCRIBE(zvBreakableComponent, "zvDamage") { ZV_FIELDS(breakableObject); }
ZV_DESCRIBE(zvStoredImpact, "zvDamage") { ZV_FIELDS(timeStamp, impactForce); }
ZV_DESCRIBE(zvBreakByForce, "zvDamage") {
  ZV_FIELDS(smashLimit, peakImpactForceLimit, fallOffTime);
  ZV_OPERATIONS(BreakObject);
}
ZV_DESCRIBE(zvPhysicalImpactDetection, "zvDamage") {
  ZV_FIELDS(onImpact, processContacts, impactThreeshold, impactMinSpeed, impactInterval, impactIntervalRandom,
            showCollisionGizmos);
}

// The breakable.

Ref<zvObject> zvBreakableObject::obj() {
  // A search that finds nothing is not remembered, so the next call looks again.
  if (!_obj) _obj = zvObject::ScanUpwardForzvObject(Owner());
  return _obj;
}

Ref<zvPhysicalImpactDetection> zvBreakableObject::impactDetection() {
  if (!_impactDetection) _impactDetection = Get<zvPhysicalImpactDetection>();
  return _impactDetection;
}

void zvBreakableObject::Enabled() {
  // Only ever raises the flag, so an authored true survives when no detection is found; the next
  // line therefore checks both.
  if (impactDetection()) hasImpactDetection = true;
  if (hasImpactDetection && impactDetection()) impactDetection()->onImpact.AddOnce(this, &Self::ProcessImpact);
}

void zvBreakableObject::Disabled() {
  if (hasImpactDetection && impactDetection()) impactDetection()->onImpact.Remove(this, &Self::ProcessImpact);
}

void zvBreakableObject::ProcessImpact() {
  if (onImpactObject.HasSubscribers()) onImpactObject();
}

void zvBreakableObject::BreakObject() {
  if (broken) return;
  // Set first, so that a reaction that breaks it again does nothing.
  broken = true;
  onBreakObject();
}

void zvBreakableObject::ForceBroken() {
  LogError("FORCVE BROKEN CALLED {} {}", broken ? "True" : "False", Owner()->Name());
  if (broken) return;
  // The same flag as in BreakObject: after a forced break a normal one raises nothing, and the
  // other way round.
  broken = true;
  onForceBreakObject();
}

void zvBreakableObject::DelayedExplosion(float delay) {
  // Whole milliseconds, halves to the even one.
  const int milliseconds = static_cast<int>(std::nearbyint(delay * 1000));
  zvDispatcher::Invoke(StartTask(*this, BreakLater(milliseconds)));
}

Routine zvBreakableObject::BreakLater(int milliseconds) {
  // Something else may break the object during the wait, or a second blast may start a second
  // wait; the broken check in BreakObject lets only the first through.
  co_await Seconds(static_cast<float>(milliseconds) / 1000);
  BreakObject();
}

void zvContainerBreakableObject::BallisticImpact(const zvBallisticImpact& /*impact*/, float /*impactMultiplier*/) {
  if (BreakOnBallistics) BreakObject();
}

void zvContainerBreakableObject::ExplosiveImpact(const zvExplosionImpact& /*impact*/) {
  constexpr float kSoonest = 0.1f;
  constexpr float kLatest = 0.5f;
  if (BreakOnExplosion) DelayedExplosion(RandomRange(kSoonest, kLatest));
}

// The reactions.

void zvBreakableComponent::Enabled() {
  if (!listening) StartComponent();
}

void zvBreakableComponent::Disabled() {
  if (listening) EndComponent();
}

void zvBreakableComponent::StartComponent() {
  // An authored breakable is kept; the object's own is looked up only when the field is empty.
  if (!breakableObject) breakableObject = Get<zvBreakableObject>();
  if (breakableObject) {
    breakableObject->onBreakObject.AddOnce(this, &Self::OnBreakObject);
    breakableObject->onImpactObject.AddOnce(this, &Self::OnImpactObject);
    breakableObject->onForceBreakObject.AddOnce(this, &Self::OnForceBreakObject);
  }
  listening = true;
}

void zvBreakableComponent::EndComponent() {
  if (!breakableObject) breakableObject = Get<zvBreakableObject>();
  if (breakableObject) {
    breakableObject->onBreakObject.Remove(this, &Self::OnBreakObject);
    breakableObject->onImpactObject.Remove(this, &Self::OnImpactObject);
    breakableObject->onForceBreakObject.Remove(this, &Self::OnForceBreakObject);
  }
  listening = false;
}

void zvBreakByForce::StartComponent() {
  // The base goes first because it fills in breakableObject, which the next line needs to wake the
  // detection.
  Base::StartComponent();
  if (breakableObject && breakableObject->impactDetection()) breakableObject->impactDetection()->processContacts = true;
}

void zvBreakByForce::EndComponent() {
  Base::EndComponent();
  if (breakableObject && breakableObject->impactDetection())
    breakableObject->impactDetection()->processContacts = false;
}

void zvBreakByForce::BreakObject() {
  if (breakableObject) breakableObject->BreakObject();
}

void zvBreakByForce::OnImpactObject() {
  if (!breakableObject || !breakableObject->hasImpactDetection || !breakableObject->impactDetection()) return;
  // Read inside the onImpact call, when the sum has already been divided into a mean; afterwards
  // it is zero.
  const float speed = Length(breakableObject->impactDetection()->m_sumImpactVelocity);
  peakImpactForce = std::max(peakImpactForce, speed);
  // The limit must be exceeded, not just met. As the peak never drops, each later impact also ends
  // here, and BreakObject ignores the repeats.
  if (peakImpactForce > peakImpactForceLimit) return BreakObject();

  const float now = Clock::Now();
  storedImpacts.Add({now, speed});
  // Rebuilt from zero at each impact, with the new one already in the list at age 0 and so counted
  // in full. With a fallOffTime of 1, a knock of 10 half a second ago and one of 10 now give 5 +
  // 10 = 15, which passes the smashLimit of 14 although neither knock passes the peak limit of 15.
  collectedImpactVelocity = 0;
  // The predicate both drops faded impacts and sums the rest, so it has to visit each entry
  // exactly once. It divides by fallOffTime, which must be above 0.
  storedImpacts.RemoveWhere([&](const zvStoredImpact& stored) {
    const float age = (now - stored.timeStamp) / fallOffTime;
    if (age > 1) return true;
    collectedImpactVelocity += (1 - age) * stored.impactForce;
    return false;
  });
  if (collectedImpactVelocity > smashLimit) BreakObject();
}

// The impact detection.

Ref<RigidBody> zvPhysicalImpactDetection::body() {
  if (!_body) _body = Get<RigidBody>();
  return _body;
}

void zvPhysicalImpactDetection::ProcessCollision(const Collision& collision) {
  // Both new and continuing collisions arrive here. Nothing is forced on this path, so
  // impactMinSpeed plays no part in it.
  if (processContacts) ProcessContacts(collision, false);
}

void zvPhysicalImpactDetection::ProcessContacts(const Collision& collision, bool force) {
  if (!body()) return;
  int impacts = 0;
  int drags = 0;
  Vec3 impactPoints{0};
  Vec3 impactVelocities{0};
  Vec3 dragPoints{0};
  Vec3 dragVelocities{0};
  for (const ContactPoint& contact : collision.contacts) {
    // As the two met: by the time the collision is told, the solver has already stopped what struck.
    Vec3 velocity = contact.ownVelocity;
    // Scenery without a body adds no velocity of its own, so the own velocity alone is the
    // relative one.
    if (collision.body) velocity -= contact.otherVelocity;
    const float along = Dot(velocity, contact.normal);
    const bool forced = force && LengthSquared(collision.relativeVelocity) > impactMinSpeed * impactMinSpeed;
    // Negative means moving against the contact normal. With a threshold of 0.6, -2 is an impact,
    // -0.3 and 0.3 are drags, and 1 is parting too fast to be either.
    if (along < -impactThreeshold || forced) {
      ++impacts;
      impactPoints += contact.point;
      // The velocity of the whole collision, the same for each contact, so the mean below gives it
      // back however many contacts hit.
      impactVelocities += collision.relativeVelocity;
    } else if (along < impactThreeshold) {
      ++drags;
      dragPoints += contact.point;
      dragVelocities += velocity;
    }
  }
  const Ref<SceneObject> self = m_transform();
  if (impacts > 0) {
    // One per collision and not per contact, so a collision with many contact points weighs no
    // more in the mean than one with a single point.
    m_sumImpactCount += 1;
    m_sumImpactPosition += self->PointToLocal(impactPoints / static_cast<float>(impacts));
    m_sumImpactVelocity += self->DirectionToLocal(impactVelocities / static_cast<float>(impacts));
  }
  if (drags > 0) {
    UpdateDragState(self->PointToLocal(dragPoints / static_cast<float>(drags)),
                    self->DirectionToLocal(dragVelocities / static_cast<float>(drags)), 0);
  }
}

void zvPhysicalImpactDetection::PhysicsStep() {
  if (!processContacts) return;
  // Impacts that come before the interval is over stay in the sums for the next report. The zero
  // count check also guards the divisions below.
  if (Clock::Now() - m_lastImpactTime < impactInterval || m_sumImpactCount == 0) return;
  m_sumImpactPosition /= static_cast<float>(m_sumImpactCount);
  m_sumImpactVelocity /= static_cast<float>(m_sumImpactCount);
  // Has to come between the averaging and the clearing, since listeners read the means from the
  // fields.
  onImpact();
  m_sumImpactCount = 0;
  m_sumImpactPosition = Vec3(0);
  m_sumImpactVelocity = Vec3(0);
  m_sumImpactHardness = 0;
  // Shifts the stored time to vary the next wait: 0.2 * 0.4 is 0.08 either way, so with the
  // defaults reports come at least 0.12 to 0.28 seconds apart.
  m_lastImpactTime = Clock::Now() + impactInterval * RandomRange(-impactIntervalRandom, impactIntervalRandom);
}

void zvPhysicalImpactDetection::Frame() {
  // A zero velocity takes the fading branch, so the drag dies away in frames without contact,
  // while its position and hardness stay as they were.
  if (processContacts) UpdateDragState(Vec3(0), Vec3(0), m_localDragHardness);
}

void zvPhysicalImpactDetection::UpdateDragState(const Vec3& position, const Vec3& velocity, int hardness) {
  constexpr float kMoving = 0.001f;
  constexpr float kFollowPosition = 10;
  constexpr float kFollowVelocity = 20;
  constexpr float kFade = 10;
  const float delta = Clock::Delta();
  // Compares a squared speed, so the real limit is about 0.03 metres a second.
  if (LengthSquared(velocity) > kMoving) {
    m_localDragPosition = Lerp(m_localDragPosition, position, delta * kFollowPosition);
    m_localDragVelocity = Lerp(m_localDragVelocity, velocity, delta * kFollowVelocity);
    m_localDragHardness = hardness;
  } else {
    m_localDragVelocity = Lerp(m_localDragVelocity, Vec3(0), delta * kFade);
  }
}

}  // namespace game
