#include "engine/physics/simulation/carrier.h"

#include "engine/object/clock.h"
#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {

Carrier::Carrier() {
  _native.setFlags(0);
  _native.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
}

void Carrier::SetPose(const Pose& pose) {
  _pose = pose;
  _native.setWorldTransform(ToBullet(Pose{pose.ToWorld(_center), pose.rotation}));
  if (_isDynamic) _native.updateInertiaTensor();
  for (Fixture* fixture : fixtures) fixture->Follow(pose);
}

void Carrier::Place(const Pose& pose) {
  SetPose(pose);
  for (Fixture* fixture : fixtures) fixture->UpdateBounds();
}

void Carrier::SetVelocities(const Vec3& velocity, const Vec3& spin) {
  _native.setLinearVelocity(ToBullet(velocity));
  _native.setAngularVelocity(ToBullet(spin));
}

void Carrier::TakeTheWay(const Pose& from, const Pose& to, float seconds) {
  SetVelocities((to.ToWorld(_center) - from.ToWorld(_center)) / seconds,
                ToRotationVector(to.rotation * Inverse(from.rotation)) / seconds);
}

void Carrier::Teleport(const Pose& pose) {
  // An awake body's neighbours are awake already.
  if (!(_isDynamic && _isMoving)) {
    for (Fixture* fixture : fixtures) fixture->Disturb();
  }
  _way.clear();
  _lag = 0;
  _isSettingOut = false;
  Place(pose);
  _stepped = pose;
}

void Carrier::MoveTo(const Pose& pose) {
  constexpr float kLongestMove = 1.5f;
  constexpr size_t kMostMarks = 64;
  if (IsSame(pose, Written())) return;
  Simulation& simulation = Simulation::Get();
  const bool isInStep = simulation.IsStepping();
  const Pose& from = isInStep || _way.empty() ? _stepped : _way.back().pose;
  if (Distance(pose.position, from.position) > kLongestMove) return Teleport(pose);

  Place(pose);
  if (isInStep) {
    // Code that runs in a step moves it step by step: the coming step covers the way.
    _way.clear();
    _lag = 0;
    _isSettingOut = false;
    _wasMovedInStep = true;
    TakeTheWay(_stepped, pose, Clock::kStep);
  } else {
    // Frames move it at their own times, which the steps do not keep: the steps go along the way that the frames
    // wrote, at its speed, rather than leaping to each new pose at the start of the next step. From rest it is there
    // at the end of the next step, as what code of a step moves is, and the frames that move it on are followed a
    // frame behind.
    _wasMovedInStep = false;
    if (_way.empty()) {
      _lag = simulation.WrittenSince();
      const double reached = simulation.NextStepEnd() - _lag;
      _way = {{reached - Clock::kStep, _stepped}, {reached, pose}};
      _isSettingOut = true;
    } else if (const double now = std::max(simulation.WrittenAt(), _way.back().seconds);
               _isSettingOut || _way.back().seconds >= now) {
      _way.back().pose = pose;
    } else {
      _way.push_back({now, pose});
      if (_way.size() > kMostMarks) _way.erase(_way.begin());
    }
    // Its velocity counts at once, as its pose does: what stands on a lift that turns at the top of its way reads the
    // way down, not the last step's way up.
    const Mark& prior = _way[_way.size() - 2];
    TakeTheWay(prior.pose, pose, std::max(static_cast<float>(_way.back().seconds - prior.seconds), Clock::kStep / 2));
  }
  if (!std::exchange(_isMoving, true)) simulation.movers.push_back(this);
}

Pose Carrier::OnTheWay(double seconds) const {
  const auto next = std::ranges::find_if(_way, [&](const Mark& mark) { return mark.seconds > seconds; });
  if (next == _way.end()) return _way.back().pose;
  if (next == _way.begin()) return next->pose;
  const Mark& last = *(next - 1);
  const float share = static_cast<float>((seconds - last.seconds) / (next->seconds - last.seconds));
  return {Lerp(last.pose.position, next->pose.position, share), Lerp(last.pose.rotation, next->pose.rotation, share)};
}

void Carrier::Pursue() {
  // A lag longer than the frames need, after a slow frame, shrinks by this share of each step: the way is gone a
  // little faster meanwhile, never in a leap.
  constexpr float kCatchingUp = 0.02f;
  if (_wasMovedInStep || _way.empty()) return;
  const double end = Simulation::StepTime();
  if (std::exchange(_isSettingOut, false)) {
    _lag = static_cast<float>(end - _way.back().seconds);
  } else {
    // The newest frame's pose can be as old as the frame that runs this step is long.
    const float needed = std::max(Simulation::Get().FrameDelta(), static_cast<float>(end - _way.back().seconds));
    _lag = std::max(needed, _lag - kCatchingUp * Clock::kStep);
  }
  const double reached = end - _lag;
  const auto ahead = std::ranges::find_if(_way, [&](const Mark& mark) { return mark.seconds > reached; });
  if (ahead - _way.begin() > 1) _way.erase(_way.begin(), ahead - 1);

  _aim = OnTheWay(reached);
  TakeTheWay(_stepped, _aim, Clock::kStep);
  if (IsFeltOnTheWay()) Place(_aim);
}

void Carrier::Halt() {
  if (_isMoving && !_isDynamic) std::erase(Simulation::Get().movers, this);
  // It stays where it was last put, not where the steps had come to on the way there.
  if (!_way.empty()) Place(_way.back().pose);
  _way.clear();
  _lag = 0;
  _isMoving = _wasMovedInStep = _isSettingOut = false;
  _stepped = _pose;
  SetVelocities(kZero, kZero);
}

bool Carrier::BeginMotion() {
  if (std::exchange(_wasMovedInStep, false)) {
    _stepped = _pose;
    return true;
  }
  const bool isUnderWay = !_way.empty() && !(IsSame(_aim, _stepped) && IsSame(_aim, _way.back().pose));
  if (isUnderWay) {
    _stepped = _aim;
    return true;
  }
  _way.clear();
  _lag = 0;
  _isSettingOut = false;
  SetVelocities(kZero, kZero);
  _stepped = _pose;
  _isMoving = false;
  return false;
}

void Carrier::PlaceBeforeArrival(float seconds) {
  const Quat rotation = FromRotationVector(Spin() * -seconds) * _stepped.rotation;
  const Vec3 center = _stepped.ToWorld(_center) - Velocity() * seconds;
  Place(seconds > 0 ? Pose{center - rotation * _center, rotation} : _stepped);
}

bool Carrier::IsFeltOnTheWay() const {
  const auto meets = [](const Fixture* fixture) { return fixture->IsListed() && !Broadphase::IsQueryOnly(*fixture); };
  return isJointedToDynamic || std::ranges::any_of(fixtures, meets);
}

}  // namespace engine
