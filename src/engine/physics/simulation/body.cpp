/*
 * Carries one body through the simulation, between the scene object, the component's settings and
 * a Bullet body. Changes from outside set stale flags and list the body once; SyncPose and
 * SyncMass take them in later. Within a step, BeginStep applies the instant pushes, Accelerate
 * adds gravity, forces and drag, Advance moves the pose, and EndStep clears the forces and
 * measures rest. Show then writes the pose to the object. `_pose` is the true pose and `_shown`
 * the one last seen on the object, so a difference from `_shown` reveals a write from outside.
 */
#include "engine/physics/simulation/body.h"

#include "engine/object/clock.h"
#include "engine/object/scene_object.h"
#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

constexpr float kSecondsToSleep = 0.4f;
constexpr float kLeastMass = 1e-6f;
/// Game code can ask for anything; beyond this, positions would soon lose all precision.
constexpr float kTopSpeed = 2000;

/// 1 for each of the three axes from `first` on that may move, else 0.
Vec3 FreeAxes(Freeze frozen, Freeze first) {
  // Dividing by the first flag brings its bit down to bit 0 and drops the lower ones. PositionX
  // with RotationY is 17; 17 / 8 = 2, so of the rotations only Y is held: {1, 0, 1}.
  const int bits = static_cast<int>(frozen) / static_cast<int>(first);
  return {!(bits & 1), !(bits & 2), !(bits & 4)};
}

}  // namespace

Body::~Body() {
  // Leave needs the simulation, which may be gone already when the component is destroyed.
  if (IsSimulated() && Simulation::Exists()) Leave();
}

Body* Body::Of(const Ref<RigidBody>& component) {
  return component && component->_body->IsSimulated() ? component->_body.get() : nullptr;
}

Ref<RigidBody> Body::FindAbove(Ref<SceneObject> object) {
  // The search starts at the object itself, and a disabled body is passed over in favour of one
  // higher up.
  for (; object; object = object->Parent()) {
    const Ref<RigidBody> body = object->Get<RigidBody>();
    if (body && body->IsEnabled()) return body;
  }
  return nullptr;
}

void Body::Enter() {
  _object = component.Owner().Get();
  _scale = _object->WorldScale();
  _previous = _shown = PoseOf(*_object);
  Teleport(_shown);
  Simulation::Get().Add(*this);

  // SwitchMotion brings the body to rest, so velocities given before it entered are kept aside and
  // put back. SetMotion drops them again for a kinematic body.
  const Vec3 velocity = Velocity();
  const Vec3 spin = Spin();
  SwitchMotion();
  SetMotion(velocity, spin);
  for (const Ref<Collider>& collider : _object->GetAllInChildren<Collider>()) Fixture::Of(*collider).Regroup();
}

void Body::Leave() {
  // Woken while still among the simulation's bodies, so that those sleeping in its group wake too.
  Wake();
  Halt();
  while (!fixtures.empty()) fixtures.back()->LoseBody();
  Simulation& simulation = Simulation::Get();
  simulation.Remove(*this);
  // Takes the body out of the list as well as clearing the flag, or the list would keep a pointer
  // to a body that has left.
  if (std::exchange(_isListedStale, false)) std::erase(simulation.staleBodies, this);
  _object = nullptr;
}

void Body::MarkStale() {
  // The flag keeps a body from being listed twice, however many changes arrive before the next
  // sync.
  if (IsSimulated() && !std::exchange(_isListedStale, true)) Simulation::Get().staleBodies.push_back(this);
}

void Body::ObjectMoved() {
  // A dynamic body stays where it is when the simulation moves an object above it.
  if (_isDynamic && Simulation::Get().IsShowing()) {
    // The object was carried along by its parent, so Show has to write the true pose again.
    _needsShowing = true;
    return;
  }
  _poseIsStale = true;
  MarkStale();
}

void Body::SettingsChanged() {
  _massIsStale = true;
  MarkStale();
}

void Body::SwitchMotion() {
  if (!IsSimulated()) return;
  Wake();
  Halt();
  _isDynamic = _isMoving = !component.IsKinematic();
  Simulation::Get().MotionChanged();
  _acceleration = _spinAcceleration = _kick = _spinKick = kZero;
  _previous = _pose;
  _restSeconds = 0;
  // Code that runs in a step switches it after that step's poses were taken, so the placing goes on through the next.
  const Simulation& simulation = Simulation::Get();
  // During step 10 this gives 11, so SyncPose still teleports on poses written up to step 11 and
  // treats them as travel from step 12 on.
  _enteredAtStep = simulation.StepNumber() + (simulation.IsStepping() ? 1 : 0);
  ++jumps;
  // An interpolated object lags behind the true pose. Since a kinematic body follows its object,
  // the object is brought to that pose first, or the body would be drawn back.
  if (!_isDynamic && !IsSame(_shown, _pose)) Place(_pose.position, _pose.rotation, false);
  SettingsChanged();
  RegroupFixtures();
}

void Body::RegroupFixtures() {
  for (Fixture* fixture : fixtures) fixture->Regroup();
}

void Body::SyncPose() {
  if (!std::exchange(_poseIsStale, false)) return;
  const Pose written = PoseOf(*_object);
  _scale = _object->WorldScale();
  if (!_isDynamic) {
    _shown = written;
    if (IsSame(written, Written())) return;
    // A kinematic body that has just entered or switched is still being put in place, so it jumps
    // there; later writes count as motion over the step.
    const bool isBeingPlaced = Simulation::Get().StepNumber() <= _enteredAtStep;
    return isBeingPlaced ? Teleport(written) : MoveTo(written);
  }
  if (IsSame(written, _shown)) return;

  // Only the part that was written counts: the other may be an interpolated one.
  Pose pose = _pose;
  // `_previous` changes too, so that interpolation does not sweep the object across the teleport.
  if (!IsSame(written.position, _shown.position)) _previous.position = pose.position = written.position;
  if (!IsSame(written.rotation, _shown.rotation)) _previous.rotation = pose.rotation = written.rotation;
  _shown = written;
  ++jumps;
  Wake();
  Teleport(pose);
}

void Body::SyncMass() {
  // Cleared even when the mass is up to date, so that the next change can list the body again.
  _isListedStale = false;
  if (!std::exchange(_massIsStale, false)) return;
  const Vec3 oldCenter = _center;
  MeasureMass();
  const float mass = std::max(component.Mass(), kLeastMass);
  const Vec3 turning = FreeAxes(component.Frozen(), Freeze::RotationX);
  // A mass of 0 tells Bullet that forces do not move the body. An inertia of 0 on one axis
  // likewise gives that axis no inverse inertia, which is how frozen rotations are held.
  _native.setMassProps(_isDynamic ? mass : 0, ToBullet(_isDynamic ? _inertia * turning : kZero));
  _native.setLinearFactor(ToBullet(FreeAxes(component.Frozen(), Freeze::PositionX)));
  _native.setCollisionFlags(_isDynamic ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
  _native.updateInertiaTensor();
  // Bullet's transform sits at the centre of mass, so a moved centre needs the same pose written
  // anew.
  if (_center != oldCenter) SetPose(_pose);
}

void Body::MeasureMass() {
  constexpr float kBareUnitInertia = 0.1f;  // That of a ball a metre across.
  constexpr float kLeastUnitInertia = 1e-5f;
  // Triggers, and colliders on a layer that meets nothing, are there for queries: they weigh nothing.
  const auto& layers = Simulation::Get().layers;
  const auto volumeOf = [&](const Fixture* fixture) {
    const bool weighs = !fixture->isTrigger && fixture->shape && layers[fixture->layer] != LayerMask{};
    return weighs ? fixture->shape->volume : 0;
  };
  float volume = 0;
  Vec3 moment;
  for (const Fixture* fixture : fixtures) {
    volume += volumeOf(fixture);
    moment += fixture->local.position * volumeOf(fixture);
  }
  // The average of fixture positions weighted by volume: volumes of 1 at x = 0 and 3 at x = 4 put
  // the middle at x = 3.
  const Vec3 middle = volume > 0 ? moment / volume : kZero;
  _center = component._centerOfMass.value_or(middle);

  Vec3 unitInertia(volume > 0 ? 0 : kBareUnitInertia);
  for (const Fixture* fixture : fixtures) {
    if (volumeOf(fixture) <= 0) continue;
    const Vec3 arm = fixture->local.position - middle;
    // The parallel axis rule, for one unit of mass: an arm of (3, 4, 0) gives 25 - (9, 16, 0) =
    // (16, 9, 25).
    Vec3 own = Vec3(LengthSquared(arm)) - arm * arm;
    const glm::mat3 axes = glm::mat3_cast(fixture->local.rotation);
    // Turns the shape's own inertia onto the body's axes. Only the diagonal is kept, as `_inertia`
    // is one number for each axis.
    for (int axis = 0; axis < 3; ++axis) own += axes[axis] * axes[axis] * fixture->shape->unitInertia[axis];
    unitInertia += own * (volumeOf(fixture) / volume);
  }
  // The lower limit keeps TorqueToSpin from dividing by zero, for instance with a very thin or
  // tiny shape.
  _inertia = glm::max(unitInertia, kLeastUnitInertia) * std::max(component.Mass(), kLeastMass);
}

void Body::Place(std::optional<Vec3> position, std::optional<Quat> rotation, bool travel) {
  const Ref<SceneObject> object = component.Owner();
  // The object is written first, so the call also works for a body that is not simulated.
  if (position) object->SetPosition(*position);
  if (rotation) object->SetRotation(*rotation);
  if (!IsSimulated()) return;

  // Read back from the object, so that SyncPose finds no difference and does not take this write
  // for one from outside.
  _shown = PoseOf(*object);
  Pose pose = Written();
  if (position) _previous.position = pose.position = *position;
  if (rotation) _previous.rotation = pose.rotation = _shown.rotation;
  // Only a kinematic body travels; a dynamic one is teleported whatever `travel` says.
  if (travel && !_isDynamic) return MoveTo(pose);
  if (IsSame(pose, _pose) && IsSame(pose, Written())) return;
  isPlaced = _isDynamic;
  ++jumps;
  Wake();
  Teleport(pose);
}

void Body::SetMotion(const Vec3& velocity, const Vec3& spin) {
  if (component.IsKinematic()) return;
  // Setting both velocities to zero does not wake a sleeping body.
  if (velocity != kZero || spin != kZero) Wake();
  SetVelocities(velocity, spin);
}

void Body::Push(const Vec3& linear, const Vec3& angular, bool isInstant) {
  // Checked before the early return, so a bad force is reported even for a kinematic or inactive
  // body.
  if (!IsFinite(linear) || !IsFinite(angular)) RaiseFault("a force is not finite");
  if (!IsSimulated() || !_isDynamic || (linear == kZero && angular == kZero)) return;
  Wake();
  (isInstant ? _kick : _acceleration) += linear;
  (isInstant ? _spinKick : _spinAcceleration) += angular;
}

Vec3 Body::TorqueToSpin(const Vec3& torque) const {
  // Inertia is known along the body's own axes, so the torque is turned into them, divided axis by
  // axis and turned back.
  return _pose.rotation * (Inverse(_pose.rotation) * torque / _inertia);
}

void Body::Wake() {
  // Reset even for an awake body, which starts its wait for sleep over.
  _restSeconds = 0;
  if (!IsSimulated() || !IsAsleep()) return;
  // Bodies that fell asleep together wake together, since one may be resting on another.
  for (Body* body : Simulation::Get().Bodies()) {
    if (!body->IsAsleep() || body->_sleepGroup != _sleepGroup) continue;
    body->_isMoving = true;
    body->_restSeconds = 0;
  }
}

void Body::Sleep(int group) {
  if (!IsAwake()) return;
  Halt();
  _sleepGroup = group;
  _acceleration = _spinAcceleration = _kick = _spinKick = kZero;
  _previous = _pose;
  _needsShowing = true;
}

bool Body::IsDrowsy() const { return _restSeconds >= kSecondsToSleep; }

void Body::BeginStep() {
  jointed.clear();
  isLimb = false;
  links = 0;
  isJointedToDynamic = false;
  // `useGravity` is a plain field without a setter, so a change is noticed here by comparing it
  // with the last step's value.
  if (std::exchange(_hadGravity, component.useGravity) != component.useGravity) Wake();
  if (!IsAwake()) return;
  _previous = _pose;
  // The kicks are emptied as they are read, so each acts once, while `_acceleration` stays until
  // EndStep.
  SetVelocities(Velocity() + std::exchange(_kick, kZero), Spin() + std::exchange(_spinKick, kZero));
}

namespace {

/// Drag is a rate: each physics step keeps 1 / (1 + drag × step), however the step is divided, so that even a very
/// heavy drag slows a body and never stops it dead.
float KeptByDrag(float drag, float seconds) {
  // The exponent is the part of a step covered, so the parts multiply to the whole. Where drag ×
  // step is 3, a full step keeps 1/4 and each half step 1/2.
  return drag <= 0 ? 1 : std::pow(1 + drag * Clock::kStep, -seconds / Clock::kStep);
}

}  // namespace

void Body::Accelerate(float seconds) {
  const Vec3 gravity = component.useGravity ? Simulation::Get().gravity : kZero;
  const Vec3 velocity = (Velocity() + (gravity + _acceleration) * seconds) * KeptByDrag(component.Drag(), seconds);
  const Vec3 spin = (Spin() + _spinAcceleration * seconds) * KeptByDrag(component.AngularDrag(), seconds);
  // A negative `maxAngularVelocity` counts as 0, which stops all spin.
  SetVelocities(ClampLength(velocity, kTopSpeed), ClampLength(spin, std::max(0.0f, component.maxAngularVelocity)));
  if (component.Frozen() != Freeze::None) ApplyFreeze();
  for (Fixture* fixture : fixtures) fixture->UpdateBounds(Velocity() * seconds);
}

void Body::ApplyFreeze() {
  // Rotations are frozen about the body's own axes, so the spin is masked there and turned back;
  // positions are masked along the world's axes.
  const Vec3 ownSpin = Inverse(_pose.rotation) * Spin() * FreeAxes(component.Frozen(), Freeze::RotationX);
  SetVelocities(Velocity() * FreeAxes(component.Frozen(), Freeze::PositionX), _pose.rotation * ownSpin);
}

void Body::Advance(float seconds) {
  isBlocked = false;
  // The solver has already moved the centre out of overlaps.
  const btTransform& solved = _native.getWorldTransform();
  const bool mayTurn = !HasAll(component.Frozen(), Freeze::Rotation);
  const Quat rotation =
      mayTurn ? Normalized(FromRotationVector(Spin() * seconds) * FromBullet(solved.getRotation())) : _pose.rotation;
  // The solved origin is the centre of mass, about which the body turns. Taking off the rotated
  // centre gives the object's origin.
  const Vec3 position = FromBullet(solved.getOrigin()) + Velocity() * seconds - rotation * _center;
  if (IsFinite(position) && IsFinite(Spin())) return SetPose({position, rotation});

  // A motion that is not finite is not stored: the body stops at its last pose and the fault is
  // reported.
  ReportFault(&component, "the physics step", "the motion is not finite");
  SetVelocities(kZero, kZero);
  SetPose(_pose);
  ++jumps;
}

void Body::EndStep() {
  isPlaced = false;
  // Noted before the forces are cleared, as the settling below must not weaken a body that is
  // being pushed.
  const bool wasPushed = _acceleration != kZero || _spinAcceleration != kZero;
  _acceleration = _spinAcceleration = kZero;
  _needsShowing = true;
  for (Fixture* fixture : fixtures) fixture->UpdateBounds();

  const Vec3 ownSpin = Inverse(_pose.rotation) * Spin();
  // Kinetic energy per kilogram: a body sliding at 0.08 without spin has 0.0064 / 2 = 0.0032,
  // under the default threshold of 0.005. One step at or above the threshold starts the wait for
  // sleep again.
  const float energy = (LengthSquared(Velocity()) + Dot(ownSpin * ownSpin, _inertia) * _native.getInvMass()) / 2;
  _restSeconds = energy < component.sleepThreshold ? _restSeconds + Clock::kStep : 0;

  // Joints have no friction, so a fallen ragdoll's arm would dangle, and keep all of it awake, for a long time.
  constexpr float kSettlingEnergy = 0.15f;
  constexpr float kSettlingShare = 0.8f;
  // The exchange stores this step's energy and compares the last one with it, so a limb that is
  // speeding up is not damped.
  const bool isSlowing = std::exchange(_energy, energy) > energy && energy < kSettlingEnergy;
  if (isLimb && isSlowing && component.useGravity && !wasPushed) {
    SetVelocities(Velocity() * kSettlingShare, Spin() * kSettlingShare);
  }
}

void Body::Show(float fraction) {
  // A kinematic body takes its pose from the object, so there is nothing to write back.
  if (!_isDynamic) return;
  const bool isBetween = component.interpolate && fraction < 1 && _isMoving;
  if (!isBetween && !_needsShowing) return;
  const Pose pose = isBetween ? Pose{Lerp(_previous.position, _pose.position, fraction),
                                     Lerp(_previous.rotation, _pose.rotation, fraction)}
                              : _pose;
  _object->SetPose(pose.position, pose.rotation);
  _shown = PoseOf(*_object);
  // A blended pose is not the final one, so another showing is due. Once the true pose is written,
  // the object is left alone until something sets the flag again.
  _needsShowing = isBetween;
}

}  // namespace engine
