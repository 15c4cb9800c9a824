/*
 * Turns solver contacts, wheel loads and trigger overlaps into hooks for touches that begin, stay
 * and end. BeforeSolving saves the motions that the solver is about to change, AfterSolving and
 * NoteWheel gather points and impulses, Review gives each touch a stage, and Tell delivers it and
 * drops what has ended. Touches outlive the step in maps keyed by pair, and the step number
 * stamped on each tells whether it was seen this time. Review must therefore come after all
 * noting, and Tell after Review.
 */
#include "engine/physics/simulation/touches.h"

#include "engine/object/scene_object.h"
#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

/// Points closer than this count as touching even when they bear no load.
constexpr float kTouchDistance = 0.01f;

bool ListensToCollisions(const SceneObject& object) {
  return object.Wants(Hook::CollisionBegan) || object.Wants(Hook::CollisionStayed) ||
         object.Wants(Hook::CollisionEnded);
}

// A body's object hears of what its colliders touch, so its wishes count as well.
bool ListensToCollisions(const Fixture& fixture) {
  return ListensToCollisions(fixture.Object()) || (fixture.body && ListensToCollisions(fixture.body->Object()));
}

bool IsAsleep(const Fixture& fixture) { return fixture.body && fixture.body->IsAsleep(); }

/// Calls the hook on the collider's object and on its body's. The argument is only made for someone who listens.
template <Hook kHook, class MakeArgument>
void Deliver(const Collider& collider, MakeArgument makeArgument) {
  const Ref<SceneObject> own = collider.Owner();
  const Body* body = Fixture::Of(collider).body;
  // Null when the collider sits on the body's own object, which would otherwise be told twice.
  const Ref<SceneObject> above = body && own != &body->Object() ? &body->Object() : nullptr;
  if (!own->Wants(kHook) && !(above && above->Wants(kHook))) return;
  const auto argument = makeArgument();
  own->Notify<kHook>(argument);
  if (above) above->Notify<kHook>(argument);
}

}  // namespace

Touches::Side Touches::Side::Of(Fixture& fixture) {
  return {&fixture.collider, fixture.body ? &fixture.body->component : nullptr, fixture.listing};
}

// Answers null if the collider is gone or has been listed anew since, as a new listing counts as a
// different fixture.
Fixture* Touches::Side::Find() const {
  Fixture* fixture = collider ? &Fixture::Of(*collider) : nullptr;
  return fixture && fixture->listing == listing ? fixture : nullptr;
}

Touches::Motion Touches::Motion::Of(const Fixture& fixture) {
  const Carrier* carrier = fixture.carrier;
  return carrier ? Motion{carrier->WorldCenter(), carrier->Velocity(), carrier->Spin()} : Motion{};
}

// The same for either order of the two. The lowest bit is the trigger flag, the next 32 hold the
// larger listing and the top 31 the smaller: 3 and 5 give 3 << 33 | 10, or | 11 for a trigger. A
// pair that turns into a trigger thus starts a new touch, and the old one ends.
uint64_t Touches::KeyOf(const Fixture& a, const Fixture& b) {
  const bool isTrigger = a.isTrigger || b.isTrigger;
  return uint64_t{std::min(a.listing, b.listing)} << 33 | uint64_t{std::max(a.listing, b.listing)} << 1 | isTrigger;
}

// The first note of a step clears what the last step gathered, and later ones in that step add to
// it. Which fixture is side `a` is settled when the touch is made and stays so, whatever order
// later callers use.
Touches::Touch& Touches::Note(std::map<uint64_t, Touch>& touches, Fixture& a, Fixture& b) {
  const auto [entry, isNew] = touches.try_emplace(KeyOf(a, b));
  Touch& touch = entry->second;
  if (isNew) touch = {Side::Of(a), Side::Of(b), a.isTrigger || b.isTrigger};
  const int step = Simulation::Get().StepNumber();
  if (std::exchange(touch.seenAtStep, step) != step) {
    touch.points.clear();
    touch.impulse = kZero;
  }
  return touch;
}

// Contacts are remembered by index, so AfterSolving must be given the same contacts in the same
// order. Pairs that nobody listens to are left out here and cost nothing later.
void Touches::BeforeSolving(std::span<const Contact> contacts) {
  _watched.clear();
  for (size_t index = 0; index < contacts.size(); ++index) {
    const Contact& contact = contacts[index];
    if (!ListensToCollisions(*contact.a) && !ListensToCollisions(*contact.b)) continue;
    _watched.push_back({index, Motion::Of(*contact.a), Motion::Of(*contact.b)});
  }
}

void Touches::AfterSolving(std::span<const Contact> contacts) {
  for (const Watched& watched : _watched) {
    const Contact& contact = contacts[watched.contact];
    Touch* touch = nullptr;
    bool isFirstOfStep = false;
    for (int index = 0; index < contact.manifold->getNumContacts(); ++index) {
      const btManifoldPoint& point = contact.manifold->getContactPoint(index);
      // A point that bore load counts at any distance, one without load only if it is nearly
      // touching.
      if (point.m_appliedImpulse <= 0 && point.m_distance1 > kTouchDistance) continue;
      if (!touch) {
        touch = &Note(*contact.a, *contact.b);
        isFirstOfStep = touch->points.empty();
      }
      // The library's normal points from the contact's `b` to its `a`. If the touch has them the
      // other way round, the normal and the motions must be swapped to match.
      const bool isSwapped = touch->a.listing != contact.a->listing;
      const Vec3 normal = FromBullet(point.m_normalWorldOnB) * (isSwapped ? -1.0f : 1.0f);
      touch->impulse += normal * point.m_appliedImpulse;
      // When a step is solved in several parts, each adds its impulse, but points and velocities
      // stay those of the first, from before the impact was slowed.
      if (!isFirstOfStep) continue;

      const Motion& own = isSwapped ? watched.b : watched.a;
      const Motion& other = isSwapped ? watched.a : watched.b;
      const Vec3 at = FromBullet(point.m_positionWorldOnB);
      touch->points.push_back({at, normal, point.m_distance1, own.At(at), other.At(at)});
      touch->relativeVelocity = other.velocity - own.velocity;
    }
  }
}

// The ground is side `a`, and TellAll tells no one else about a wheel. A map of its own keeps this
// apart from a collision between the same two fixtures. A force of 3000 over 0.02 s becomes an
// impulse of 60 into the ground.
void Touches::NoteWheel(Fixture& ground, Fixture& vehicle, const WheelHit& hit, float seconds) {
  if (!ListensToCollisions(ground)) return;
  Touch& touch = Note(_wheels, ground, vehicle);
  touch.isWheel = true;
  const Motion own = Motion::Of(ground);
  const Motion other = Motion::Of(vehicle);
  // The load presses the ground down, along the normal that points at it.
  touch.impulse += -hit.normal * hit.force * seconds;
  touch.points.push_back({hit.point, -hit.normal, 0, own.At(hit.point), other.At(hit.point)});
  touch.relativeVelocity = other.velocity - own.velocity;
}

void Touches::NoteTriggers(Broadphase& broadphase) {
  const int step = Simulation::Get().StepNumber();
  for (const btBroadphasePair& pair : broadphase.Pairs()) {
    Fixture& a = Fixture::Of(*pair.m_pProxy0);
    Fixture& b = Fixture::Of(*pair.m_pProxy1);
    if (!(a.isTrigger || b.isTrigger) || !Broadphase::AreClose(pair) || !a.MayMeet(b)) continue;
    // If neither has changed this step, the last answer still holds and the costly test is
    // skipped. That answer is the presence of the touch, which relies on Tell having erased those
    // that ended.
    const bool overlaps = std::max(a.changedAtStep, b.changedAtStep) == step
                              ? ShapesOverlap(*a.shape, a.pose, *b.shape, b.pose)
                              : _touches.contains(KeyOf(a, b));
    if (overlaps) Note(a, b);
  }
}

void Touches::Review(Broadphase& broadphase) {
  // Must come first, or every trigger touch would look unseen and end.
  NoteTriggers(broadphase);
  ReviewAll(_touches);
  ReviewAll(_wheels);
}

void Touches::ReviewAll(std::map<uint64_t, Touch>& touches) {
  const int step = Simulation::Get().StepNumber();
  for (auto entry = touches.begin(); entry != touches.end();) {
    Touch& touch = entry->second;
    if (touch.seenAtStep == step) {
      // `isNew` is true only once, so a touch that comes back after sleeping counts as staying and
      // does not begin again.
      touch.stage = std::exchange(touch.isNew, false) ? Stage::Began : Stage::Stayed;
    } else if (const Fixture* a = touch.a.Find(), *b = touch.b.Find(); a && b) {
      // Sleeping bodies may give no contacts, so a touch that went unseen has not ended if one of
      // the two sleeps and neither moves. Triggers get no such allowance, as NoteTriggers renews
      // theirs each step.
      const bool sleeps = !touch.isTrigger && (IsAsleep(*a) || IsAsleep(*b)) && !a->IsMoving() && !b->IsMoving();
      touch.stage = sleeps ? Stage::Asleep : Stage::Ended;
    } else {
      // With one side gone there is no pair to describe, so the touch is dropped without an
      // ending.
      entry = touches.erase(entry);
      continue;
    }
    ++entry;
  }
}

void Touches::Tell() {
  TellAll(_touches);
  TellAll(_wheels);
}

// Ended touches are erased only after their hooks have run, as the hooks' arguments are made from
// them.
void Touches::TellAll(std::map<uint64_t, Touch>& touches) {
  for (auto entry = touches.begin(); entry != touches.end();) {
    const Touch& touch = entry->second;
    // Once begun, it is told to both: what a bullet hits must hear of it even if the bullet has just destroyed itself.
    if (touch.stage != Stage::Asleep && touch.a.Find() && touch.b.Find()) {
      TellSide(touch, true);
      if (!touch.isWheel) TellSide(touch, false);
    }
    entry = touch.stage == Stage::Ended ? touches.erase(entry) : std::next(entry);
  }
}

void Touches::TellSide(const Touch& touch, bool toA) {
  const Ref<Collider>& own = toA ? touch.a.collider : touch.b.collider;
  const Ref<Collider>& other = toA ? touch.b.collider : touch.a.collider;
  if (!own || !other) return;
  if (touch.isTrigger) {
    const auto argument = [&] { return other; };
    if (touch.stage == Stage::Began) Deliver<Hook::TriggerBegan>(*own, argument);
    if (touch.stage == Stage::Stayed) Deliver<Hook::TriggerStayed>(*own, argument);
    if (touch.stage == Stage::Ended) Deliver<Hook::TriggerEnded>(*own, argument);
  } else {
    // Made only if someone listens, which spares the copying of points for the rest.
    const auto argument = [&] { return Describe(touch, toA); };
    if (touch.stage == Stage::Began) Deliver<Hook::CollisionBegan>(*own, argument);
    if (touch.stage == Stage::Stayed) Deliver<Hook::CollisionStayed>(*own, argument);
    if (touch.stage == Stage::Ended) Deliver<Hook::CollisionEnded>(*own, argument);
  }
}

// A touch is stored as side `a` sees it. For `b` the normal, impulse and relative velocity change
// sign and the two point velocities trade places, so each listener reads itself as the owner.
Collision Touches::Describe(const Touch& touch, bool forA) {
  const Side& other = forA ? touch.b : touch.a;
  Collision collision;
  collision.ownCollider = forA ? touch.a.collider : touch.b.collider;
  collision.collider = other.collider;
  collision.body = other.body;
  collision.object = other.body ? other.body->Owner() : other.collider->Owner();
  // Points and impulse would be those of an earlier step, so an ending tells only who was touched.
  if (touch.stage == Stage::Ended) return collision;

  collision.relativeVelocity = forA ? touch.relativeVelocity : -touch.relativeVelocity;
  collision.impulse = forA ? touch.impulse : -touch.impulse;
  for (const ContactPoint& point : touch.points) {
    collision.contacts.Add(
        forA ? point
             : ContactPoint{point.point, -point.normal, point.separation, point.otherVelocity, point.ownVelocity});
  }
  return collision;
}

}  // namespace engine
