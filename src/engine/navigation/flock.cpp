/*
 * Moves a group of birds about a box centred on their flock's object. Members join through
 * `AddMember`, from their own `Started`; from then on `Flock::Frame` drives them, first with a
 * call when one is due and then with a step of flight. Calls change a member's waypoint and flags,
 * and `Steer` reads these to turn it, move it and set it down. Random draws share the flock's
 * `_chance`, so adding, dropping or reordering a draw changes what follows for the same seed.
 */
#include "engine/navigation/flock.h"

#include "engine/content/number_ranges.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"

namespace engine {

ZV_DESCRIBE(Flock, "engine") {
  ZV_FIELDS(memberTemplate, memberCount, roamingArea);
  ZV_FIELDS_IN(kSpeeds, minSpeed, maxSpeed);
  ZV_FIELDS_IN(kTurningSpeeds, turnRate);
  ZV_FIELDS_IN(kLengths, separation, arrivalDistance, diveDepth);
  ZV_FIELDS_IN(kDurations, callInterval, perchTime);
  ZV_FIELDS_IN(kShares, landChance);
  ZV_FIELDS(perches, seed);
}

ZV_DESCRIBE(FlockMember, "engine") {
  ZV_FIELDS(flock, move, soaring, dived, landing, waypoint);
  ZV_FIELDS_IN(kSpeeds, speed);
  ZV_FIELDS(perch, nextCall);
  ZV_OPERATIONS(Stand, Flap, Soar, Dive);
}

namespace {

constexpr float kSoaringSink = 0.6f;  // Metres a second that a gliding member loses.
constexpr float kKeepApart = 2;       // Weight of keeping apart against flying on.
constexpr float kDiveShare = 0.15f;   // Of the calls in flight that are not landings.
constexpr float kSoarShare = 0.3f;
constexpr float kTakeOffChance = 0.5f;  // Of each call on a perch after `perchTime`.

}  // namespace

void Flock::Started() {
  _chance = Random(seed);
  if (!memberTemplate) return;
  for (int i = 0; i < memberCount; ++i) {
    const Vec3 place = FindWaypoint();
    const Quat heading = FromEuler(0, _chance.Range(0.0f, 360.0f), 0);
    // Made under the flock's own object, so that a member with no `flock` set finds this one among
    // its parents and joins.
    Instantiate(memberTemplate, place, heading, Owner());
  }
}

Vec3 Flock::FindWaypoint() {
  const Vec3 centre = Owner()->Position();
  return centre + Vec3(_chance.Range(-roamingArea.x, roamingArea.x), _chance.Range(-roamingArea.y, roamingArea.y),
                       _chance.Range(-roamingArea.z, roamingArea.z));
}

List<Ref<FlockMember>> Flock::Members() {
  List<Ref<FlockMember>> alive;
  for (const auto& member : _members)
    if (member && !member->IsDoomed()) alive.Add(member);
  return alive;
}

void Flock::AddMember(const Ref<FlockMember>& member) {
  // A second join would list the member twice and draw its speed, call time and waypoint anew.
  if (!member || member->_joined) return;
  member->_joined = true;
  member->flock = Ref<Flock>(this);
  member->speed = _chance.Range(minSpeed, maxSpeed);
  // Spread from zero, so that members who join together don't all call in the same frame.
  member->nextCall = Clock::Now() + _chance.Range(0.0f, callInterval);
  member->LookUpComponents();
  member->RandomizeStartFrame();
  member->waypoint = FindWaypoint();
  _members.Add(member);
}

void Flock::Frame() {
  const float seconds = Clock::Delta();
  const float now = Clock::Now();
  _members.RemoveWhere([](const Ref<FlockMember>& member) { return !member || member->IsDoomed(); });
  // A call may destroy its member, or another: go through a copy.
  const List<Ref<FlockMember>> members = _members;
  for (const auto& member : members) {
    if (!member || !member->IsLive()) continue;
    if (now >= member->nextCall) {
      // With a `callInterval` of 20, the next call comes 5 to 20 seconds from now.
      member->nextCall = now + _chance.Range(0.25f * callInterval, callInterval);
      Call(*member);
    }
    if (member && member->IsLive() && member->move) Steer(*member, seconds);
  }
}

void Flock::Call(FlockMember& member) {
  if (!member.move) {
    if (_chance.Value() < kTakeOffChance) {
      // Set before `Flap`, which does nothing while `move` is false. Clearing `perch` frees it for
      // others.
      member.move = true;
      member.perch = nullptr;
      member.Flap();
    } else {
      member.Stand();
    }
    return;
  }
  if (member.landing) return;
  // One draw decides. With a `landChance` of 0.25, below 0.25 lands, below 0.40 dives, below 0.70
  // soars and the rest flaps. When no perch is free, a draw below 0.25 dives as well.
  const float draw = _chance.Value();
  if (draw < landChance && FreePerch()) {
    Land(member);
  } else if (draw < landChance + kDiveShare) {
    member.Dive();
  } else if (draw < landChance + kDiveShare + kSoarShare) {
    member.Soar();
  } else {
    member.Flap();
  }
}

Ref<SceneObject> Flock::FreePerch() {
  List<Ref<SceneObject>> free;
  for (const auto& perch : perches) {
    if (!perch) continue;
    // A perch counts as taken from the moment a member sets out for it until that member takes off
    // or is gone.
    const bool taken = std::ranges::any_of(_members, [&](const Ref<FlockMember>& m) { return m && m->perch == perch; });
    if (!taken) free.Add(perch);
  }
  if (free.IsEmpty()) return nullptr;
  return free[_chance.Range(0, free.Count())];
}

void Flock::Land(FlockMember& member) {
  const Ref<SceneObject> perch = FreePerch();
  if (!perch) return;
  // Comes first because it draws a random waypoint, which the perch's position then replaces.
  member.Flap();
  member.perch = perch;
  member.landing = true;
  member.waypoint = perch->Position();
}

void Flock::Steer(FlockMember& member, float seconds) {
  const Ref<SceneObject> body = member.Owner();
  const Vec3 position = body->Position();
  // Read again each frame, so a moving perch is followed.
  if (member.landing && member.perch) member.waypoint = member.perch->Position();
  const Vec3 toWaypoint = member.waypoint - position;
  const float distance = Length(toWaypoint);
  if (distance <= arrivalDistance) {
    if (member.landing) {
      // Snaps over the last stretch, up to `arrivalDistance`, and keeps the yaw but levels pitch
      // and roll.
      body->SetPose(member.waypoint, FromEuler(0, body->Euler().y, 0));
      member.landing = false;
      member.move = false;
      member.soaring = false;
      member.nextCall = Clock::Now() + perchTime;
      member.Stand();
      return;
    }
    // Steers from the next frame on; this step still uses the old direction and distance.
    member.FindWaypoint();
  }
  Vec3 apart{0};
  for (const auto& other : _members) {
    if (!other || other.Get() == &member || !other->IsLive()) continue;
    const Vec3 away = position - other->Owner()->Position();
    const float gap = Length(away);
    // The push is `separation / gap`: at 0.75 metres with a separation of 1.5 it is 2, weighted to
    // 4 against the waypoint's pull of 1. The lower bound keeps the division from zero.
    if (gap > kTinyLength && gap < separation) apart += away / (gap * gap) * separation;
  }
  const Vec3 wanted = Normalized(Normalized(toWaypoint) + kKeepApart * apart);
  // Near its waypoint it turns more sharply, or it would circle it for good.
  const float sharpness = std::max(1.0f, 3 * member.speed / std::max(distance, 0.1f));
  // Where pull and pushes cancel out, `wanted` is zero and the member flies straight on.
  const Vec3 heading = IsFinite(wanted) && LengthSquared(wanted) > 0
                           ? RotateTowards(body->Forward(), wanted, Radians(turnRate * sharpness) * seconds)
                           : body->Forward();
  // A glide trades a little height for the same speed.
  const Vec3 way = member.soaring ? Normalized(heading * member.speed + kDown * kSoaringSink) : heading;
  body->SetPose(position + way * member.speed * seconds, LookRotation(heading));
}

void FlockMember::FindWaypoint() { waypoint = flock ? flock->FindWaypoint() : Owner()->Position(); }

void FlockMember::Flap() {
  if (!move) return;
  soaring = false;
  FindWaypoint();
  dived = false;
}

void FlockMember::Soar() {
  if (!move) return;
  FindWaypoint();
  soaring = true;
}

void FlockMember::Dive() {
  FindWaypoint();
  // With the default sizes, the target lies between level with the flock's object and 12 metres
  // below it.
  if (flock) waypoint.y -= flock->diveDepth;
  dived = true;
}

void FlockMember::Started() {
  if (!flock) flock = GetInParents<Flock>();
  if (flock) {
    flock->AddMember(Ref<FlockMember>(this));
  } else {
    LookUpComponents();
  }
}

void FlockMember::Destroyed() {
  if (flock) flock->_members.RemoveWhere([this](const Ref<FlockMember>& m) { return !m || m.Get() == this; });
}

}  // namespace engine
