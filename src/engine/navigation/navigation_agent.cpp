#include "engine/navigation/navigation_agent.h"

#include "engine/engine.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/navigation.h"

namespace engine {

ZV_DESCRIBE(CrowdMember, "") {
  describe.Order(-1000);
  ZV_FIELDS_IN(kLengths, radius, height);
}
ZV_DESCRIBE(NavigationObstacle, "") {}
ZV_DESCRIBE(NavigationAgent, "") {
  ZV_FIELDS_IN(kSpeeds, speed, acceleration);
  ZV_FIELDS_IN(kTurningSpeeds, angularSpeed);
  ZV_FIELDS_IN(kLengths, stoppingDistance);
  ZV_FIELDS(updatePosition, updateRotation);
}

void CrowdMember::Enabled() { Navigation::Get()._members.Add(this); }

void CrowdMember::Disabled() {
  Leave();
  Navigation::Get()._members.Remove(this);
}

bool CrowdMember::PlaceAt(const Vec3& point, float below) {
  // A box about the point, lowered by half of `below` and deepened by it, so that it reaches `below` further down.
  const Vec3 reach(1 + radius, 2 + below / 2, 1 + radius);
  Crowd* crowd = IsLive() ? GetCrowd() : nullptr;
  const auto spot = crowd ? crowd->Nearest(point - Vec3(0, below / 2, 0), reach) : std::nullopt;
  if (!spot) {
    Leave();
  } else if (_place < 0) {
    _place = crowd->Add(*spot);
  } else {
    crowd->Place(_place, *spot);
  }
  return _place >= 0;
}

Crowd* CrowdMember::GetCrowd() { return Navigation::Get().GetCrowd(); }

void CrowdMember::Leave() {
  if (_place >= 0) GetCrowd()->Remove(std::exchange(_place, -1));
}

void NavigationObstacle::BeforeMove(float seconds) {
  const Vec3 scale = glm::abs(Owner()->WorldScale());
  if (!PlaceAt(Owner()->Position(), radius * std::max(scale.x, scale.z))) return;
  GetCrowd()->At(_place).params = {.radius = radius * std::max(scale.x, scale.z), .height = height * scale.y};
}

bool NavigationAgent::IsOnMesh() { return CatchUp(); }

Vec3 NavigationAgent::Position() { return CatchUp() ? ToVec3(GetCrowd()->At(_place).npos) : Owner()->Position(); }

bool NavigationAgent::Warp(const Vec3& point) {
  ClearPath();
  _linkEnd.reset();
  _velocity = kZero;
  if (!PlaceAt(point)) return false;
  MoveObject();
  return true;
}

bool NavigationAgent::SetDestination(const Vec3& point) {
  constexpr Vec3 kReach(4, 6, 4);
  const auto goal = CatchUp() ? GetCrowd()->Nearest(point, kReach) : std::nullopt;
  if (!goal) return false;
  GetCrowd()->Route(_place, *goal);
  _destination = goal->position;
  _isUnderway = true;
  _isHalted = false;
  _secondsNear = 0;
  return true;
}

float NavigationAgent::RemainingDistance() { return CatchUp() && _isUnderway ? GetCrowd()->RouteLength(_place) : 0; }

void NavigationAgent::ClearPath() {
  if (_place >= 0) GetCrowd()->DropRoute(_place);
  _isUnderway = false;
  _desiredVelocity = kZero;
}

void NavigationAgent::SetVelocity(const Vec3& velocity) {
  if (!IsFinite(velocity)) RaiseFault("the velocity of " + Label() + " is not a number");
  _velocity = velocity;
  _velocityIsGiven = true;
}

void NavigationAgent::CompleteLink() {
  if (!CatchUp() || !_linkEnd) return;
  dtCrowdAgent& member = GetCrowd()->At(_place);
  Store(*std::exchange(_linkEnd, std::nullopt), member.npos);
  member.state = DT_CROWDAGENT_STATE_WALKING;
  MoveObject();
}

void NavigationAgent::Disabled() {
  Base::Disabled();
  ClearPath();
  _linkEnd.reset();
  _velocity = kZero;
}

bool NavigationAgent::CatchUp() {
  constexpr float kNoticeable = 0.01f;
  const Vec3 position = Owner()->Position();
  if (_place >= 0 && (!updatePosition || Distance(position, _objectPosition) < kNoticeable)) return true;

  _linkEnd.reset();
  _objectPosition = position;
  if (!PlaceAt(position)) return false;
  if (_isUnderway && !SetDestination(*_destination)) ClearPath();
  return true;
}

void NavigationAgent::BeforeMove(float seconds) {
  // A little beyond where the library would take the link over with an animation that cannot be cut short.
  constexpr float kLinkReachInRadii = 2.5f;
  if (!CatchUp()) return;
  if (!_linkEnd) GetCrowd()->CutCorner(_place);
  if (!_linkEnd) _linkEnd = GetCrowd()->EnterLink(_place, kLinkReachInRadii * radius);
  Steer();
}

void NavigationAgent::Steer() {
  constexpr float kSightInRadii = 12;
  const bool wantsToMove = _isUnderway && !_isStopped && !_isHalted && speed > 0;
  // Close to the goal it stops giving way, or it would circle whoever stands there.
  const unsigned char manners = _secondsNear > 0 ? 0 : DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_ANTICIPATE_TURNS;

  dtCrowdAgent& member = GetCrowd()->At(_place);
  member.params = {.radius = radius,
                   .height = height,
                   .maxAcceleration = _velocityIsGiven ? 0 : acceleration,
                   .maxSpeed = wantsToMove ? speed : 0,
                   .collisionQueryRange = kSightInRadii * radius,
                   .updateFlags = static_cast<unsigned char>(wantsToMove ? manners : 0)};
  Store(wantsToMove || _velocityIsGiven ? _velocity : kZero, member.vel);
  _velocityIsGiven = false;
}

void NavigationAgent::AfterMove(float seconds) {
  if (_place < 0) return;
  dtCrowdAgent& member = GetCrowd()->At(_place);
  if (_linkEnd) {
    Store(MoveTowards(ToVec3(member.npos), *_linkEnd, member.params.maxSpeed * seconds), member.npos);
    if (ToVec3(member.npos) == *_linkEnd) CompleteLink();
  } else {
    _velocity = ToVec3(member.vel);
    _desiredVelocity = _isUnderway ? ToVec3(member.nvel) : kZero;
    LookPastCorner(member);
    if (_isUnderway && !_isStopped) CheckArrival(seconds);
  }

  MoveObject();
  const Vec3 heading = Normalized(ProjectOnPlane(_desiredVelocity, kUp));
  if (updateRotation && heading != kZero) {
    Owner()->SetRotation(RotateTowards(Owner()->Rotation(), LookRotation(heading), angularSpeed * seconds));
  }
}

void NavigationAgent::LookPastCorner(const dtCrowdAgent& member) {
  // Along an edge of the mesh, or just round a corner of it, the library may keep a corner that the agent has already
  // passed, and send it back there a few centimetres, and then onwards again, so that it never gets by. A corner
  // within reach that the agent is beyond, on the way to the next, is behind it.
  if (member.ncorners < 2 || _desiredVelocity == kZero) return;
  const Vec3 at = ToVec3(member.npos);
  const Vec3 corner = ToVec3(member.cornerVerts);
  const Vec3 next = ToVec3(&member.cornerVerts[3]);
  const Vec3 beyond = ProjectOnPlane(at - corner, kUp);
  if (Length(beyond) >= radius || Dot(beyond, ProjectOnPlane(next - corner, kUp)) <= 0) return;
  const Vec3 onwards = Normalized(ProjectOnPlane(next - at, kUp));
  if (onwards != kZero) _desiredVelocity = onwards * Length(_desiredVelocity);
}

void NavigationAgent::CheckArrival(float seconds) {
  // The library slows down ever more and never arrives, and others may be standing on the very spot.
  constexpr float kCloseEnough = 0.05f;
  constexpr float kNearInRadii = 4;
  constexpr float kPatienceSeconds = 2;
  const float near = kNearInRadii * radius;
  const dtCrowdAgent& member = GetCrowd()->At(_place);
  const bool hasRoute = member.targetState != DT_CROWDAGENT_TARGET_NONE;
  if (hasRoute && Distance(ToVec3(member.npos), ToVec3(member.targetPos)) > near + stoppingDistance) return;

  const float remaining = GetCrowd()->RouteLength(_place);
  _isHalted = remaining <= stoppingDistance;
  if (remaining < near && !_isHalted) _secondsNear += seconds;
  if (remaining < kCloseEnough || _secondsNear > kPatienceSeconds) ClearPath();
}

void NavigationAgent::MoveObject() {
  if (updatePosition) Owner()->SetPosition(ToVec3(GetCrowd()->At(_place).npos));
  _objectPosition = Owner()->Position();
}

}  // namespace engine
