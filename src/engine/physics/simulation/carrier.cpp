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

void Carrier::SetVelocities(const Vec3& velocity, const Vec3& spin) {
  _native.setLinearVelocity(ToBullet(velocity));
  _native.setAngularVelocity(ToBullet(spin));
}

void Carrier::Teleport(const Pose& pose) {
  // An awake body's neighbours are awake already.
  if (!(_isDynamic && _isMoving)) {
    for (Fixture* fixture : fixtures) fixture->Disturb();
  }
  SetPose(pose);
  _stepped = pose;
  for (Fixture* fixture : fixtures) fixture->UpdateBounds();
}

void Carrier::MoveTo(const Pose& pose) {
  constexpr float kLongestMove = 1.5f;
  if (IsSame(pose, _pose)) return;
  if (Distance(pose.position, _stepped.position) > kLongestMove) return Teleport(pose);

  SetPose(pose);
  for (Fixture* fixture : fixtures) fixture->UpdateBounds();
  Simulation& simulation = Simulation::Get();
  _wasMoved = true;
  _wasMovedInStep = _wasMovedInStep || simulation.IsStepping();
  // Its velocity counts at once, as its pose does: what stands on a lift that turns at the top of its way reads the
  // way down, not the last step's way up.
  TakeTheWay();
  if (!std::exchange(_isMoving, true)) simulation.movers.push_back(this);
}

bool Carrier::FollowsFrames() const { return !_wasMovedInStep && Simulation::Get().FrameSeconds() > 0; }

void Carrier::TakeTheWay() {
  // What is moved once a frame has covered the time of those frames, and keeps its speed through all steps of the next.
  const float seconds = FollowsFrames() ? std::max(Simulation::Get().FrameSeconds(), Clock::kStep / 2) : Clock::kStep;
  SetVelocities((WorldCenter() - _stepped.ToWorld(_center)) / seconds,
                ToRotationVector(_pose.rotation * Inverse(_stepped.rotation)) / seconds);
}

void Carrier::Halt() {
  if (_isMoving && !_isDynamic) std::erase(Simulation::Get().movers, this);
  _isMoving = _wasMoved = _wasMovedInStep = _followsFrames = false;
  _stepped = _pose;
  SetVelocities(kZero, kZero);
}

bool Carrier::BeginMotion() {
  const Simulation& simulation = Simulation::Get();
  if (_wasMoved) {
    _followsFrames = FollowsFrames();
    TakeTheWay();
  } else if (!_followsFrames || simulation.IsFirstStepOfFrame()) {
    SetVelocities(kZero, kZero);
    _isMoving = false;
  }
  _wasMoved = _wasMovedInStep = false;
  _stepped = _pose;
  return _isMoving;
}

void Carrier::PlaceBeforeArrival(float seconds) {
  const Quat rotation = FromRotationVector(Spin() * -seconds) * _stepped.rotation;
  const Vec3 center = _stepped.ToWorld(_center) - Velocity() * seconds;
  SetPose(seconds > 0 ? Pose{center - rotation * _center, rotation} : _stepped);
  for (Fixture* fixture : fixtures) fixture->UpdateBounds();
}

bool Carrier::IsFeltOnTheWay() const {
  const auto meets = [](const Fixture* fixture) { return fixture->IsListed() && !Broadphase::IsQueryOnly(*fixture); };
  return isJointedToDynamic || std::ranges::any_of(fixtures, meets);
}

}  // namespace engine
