/*
 * Keeps the settings of a physics object and turns each request into calls on the simulation's
 * Body that it owns. Setters store a value, then tell the body what it puts out of date: its mass,
 * its fixtures' groups or its sleep. Whatever depends on an up-to-date pose, centre or fixture
 * list goes through Current, which lets the simulation catch up with pending changes first. Forces
 * of every mode are reduced to a linear and an angular part already divided by mass and inertia,
 * so Body::Push never has to know the mode.
 */
#include "engine/physics/rigid_body.h"

#include "engine/object/describe.h"
#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {

ZV_DESCRIBE(RigidBody, "") {
  describe.Order(-1300);
  ZV_FIELDS_IN(kMasses, _mass);
  ZV_FIELDS_IN(kRates, _drag, _angularDrag);
  ZV_FIELDS(useGravity, _isKinematic, _detectCollisions, _frozen, interpolate, collisionDetection);
  ZV_FIELDS_IN(kOffsets, _centerOfMass);
  ZV_FIELDS_IN(kRates, maxAngularVelocity);
  ZV_FIELDS_IN(kSpeeds, maxDepenetrationVelocity);
  ZV_FIELDS_IN(kFactors, sleepThreshold);
  ZV_OPERATIONS(SetKinematic, WakeUp, Sleep);
}

namespace {

// Returns the very reference it was given, so that a check can wrap an argument in place. A
// temporary passed in lives only to the end of the caller's expression.
template <class T>
const T& Finite(const T& value) {
  if (!IsFinite(value)) RaiseFault("a body was given a number that is not finite");
  return value;
}

/// An infinite drag is a fair way to say "stop".
float ValidDrag(float drag) { return Finite(Clamp(drag, 0, 1e6f)); }

// The two tests split the four modes: Impulse is only instant, Acceleration only ignores mass,
// VelocityChange is both and Force neither.
bool IsInstant(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

}  // namespace

// `_body` is the last member, so the settings already hold their defaults when the Body receives
// its reference to this component, and it is destroyed before them.
RigidBody::RigidBody() : _body(std::make_unique<Body>(*this)) {}
// Defined here because the header only declares Body, and unique_ptr needs the whole type to
// delete it.
RigidBody::~RigidBody() = default;

Body& RigidBody::Current() const {
  if (_body->IsSimulated()) Simulation::Get().Sync();
  return *_body;
}

void RigidBody::Enabled() { _body->Enter(); }
void RigidBody::Disabled() { _body->Leave(); }
void RigidBody::Moved() { _body->ObjectMoved(); }
void RigidBody::Reparented() { Simulation::Get().TreeChanged(); }

void RigidBody::FieldsChanged() {
  if (!_body->IsSimulated()) return;
  // Described fields can change without their setters, so the flag may disagree with the body.
  // Both sides equal means just that: a body still dynamic (true) whose `_isKinematic` is now true
  // must switch.
  if (Current().IsDynamic() == _isKinematic) _body->SwitchMotion();
  _body->SettingsChanged();
  _body->RegroupFixtures();
}

void RigidBody::SetMass(float mass) {
  constexpr float kLeastMass = 1e-6f;
  // A mass of 0 or less becomes 1e-6, which keeps the divisions by `_mass` below finite.
  mass = std::max(Finite(mass), kLeastMass);
  if (std::exchange(_mass, mass) == mass) return;
  _body->SettingsChanged();
  _body->Wake();
  ++_body->jumps;
}

void RigidBody::SetDrag(float drag) {
  // Compared before the store, while `_drag` is still the old value. Only a lower drag wakes the
  // body.
  if (ValidDrag(drag) < _drag) _body->Wake();
  _drag = ValidDrag(drag);
}

void RigidBody::SetAngularDrag(float drag) { _angularDrag = ValidDrag(drag); }

void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic == _isKinematic) return;
  // Caught up while the flag and the body still agree. The flag must then change before
  // SwitchMotion, which reads it back through IsKinematic.
  Body& body = Current();
  _isKinematic = kinematic;
  body.SwitchMotion();
}

void RigidBody::SetDetectCollisions(bool detect) {
  if (std::exchange(_detectCollisions, detect) != detect) _body->RegroupFixtures();
}

void RigidBody::SetFrozen(Freeze frozen) {
  if (std::exchange(_frozen, frozen) == frozen) return;
  _body->SettingsChanged();
  _body->Wake();
}

Vec3 RigidBody::CenterOfMass() const { return _centerOfMass ? *_centerOfMass : Current().Center(); }

void RigidBody::SetCenterOfMass(const Vec3& center) {
  // An empty optional differs from any vector, so the first centre set counts as a change even if
  // it equals the measured one.
  if (std::exchange(_centerOfMass, Finite(center)) != center) _body->SettingsChanged();
}

void RigidBody::ResetCenterOfMass() {
  _centerOfMass.reset();
  _body->SettingsChanged();
}

Vec3 RigidBody::WorldCenterOfMass() const { return Position() + Rotation() * CenterOfMass(); }
Vec3 RigidBody::Inertia() const { return Current().Inertia(); }

Vec3 RigidBody::Position() const { return _body->IsSimulated() ? Current().Written().position : Owner()->Position(); }
Quat RigidBody::Rotation() const { return _body->IsSimulated() ? Current().Written().rotation : Owner()->Rotation(); }
void RigidBody::SetPosition(const Vec3& position) { Current().Place(Finite(position), {}, false); }
void RigidBody::SetRotation(const Quat& rotation) { Current().Place({}, Normalized(Finite(rotation)), false); }
void RigidBody::MovePosition(const Vec3& position) { Current().Place(Finite(position), {}, true); }
void RigidBody::MoveRotation(const Quat& rotation) { Current().Place({}, Normalized(Finite(rotation)), true); }

Vec3 RigidBody::Velocity() const { return _body->Velocity(); }
// SetMotion takes both velocities at once, so the one not being set is handed back as it was.
void RigidBody::SetVelocity(const Vec3& velocity) { _body->SetMotion(Finite(velocity), _body->Spin()); }
Vec3 RigidBody::AngularVelocity() const { return _body->Spin(); }
void RigidBody::SetAngularVelocity(const Vec3& velocity) { _body->SetMotion(_body->Velocity(), Finite(velocity)); }
Vec3 RigidBody::PointVelocity(const Vec3& point) const { return Current().PointVelocity(point); }

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
  // With a mass of 2, a force of 10 gives 5 as Force or Impulse, and stays 10 in the modes that
  // ignore mass.
  _body->Push(IgnoresMass(mode) ? force : force / _mass, kZero, IsInstant(mode));
}

void RigidBody::AddRelativeForce(const Vec3& force, ForceMode mode) { AddForce(Rotation() * force, mode); }

void RigidBody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
  Body& body = Current();
  // Modes that ignore mass are first made into a true force, because the torque needs one. An
  // acceleration of 3 on a mass of 4 becomes a push of 12: divided by the mass it is 3 again, and
  // since inertia grows with mass, the spin does not depend on it either.
  const Vec3 push = IgnoresMass(mode) ? force * _mass : force;
  body.Push(push / _mass, body.TorqueToSpin(Cross(position - body.WorldCenter(), push)), IsInstant(mode));
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
  _body->Push(kZero, IgnoresMass(mode) ? torque : Current().TorqueToSpin(torque), IsInstant(mode));
}

void RigidBody::AddRelativeTorque(const Vec3& torque, ForceMode mode) { AddTorque(Rotation() * torque, mode); }

void RigidBody::AddExplosionForce(float force, const Vec3& center, float radius, float upward, ForceMode mode) {
  Vec3 point = ClosestPoint(Finite(center));
  // Fades in a straight line: a nearest point 2 metres away within a radius of 8 gets 1 - 2/8 =
  // 0.75 of the force.
  const float share = radius > 0 ? 1 - Distance(point, center) / radius : 1;
  if (share <= 0) return;
  // A blast inside a collider has itself as nearest point and so no direction; the centre of mass
  // supplies one. The share was taken before and stays at its full value.
  if (point == center) point = WorldCenterOfMass();
  const Vec3 direction = Normalized(point - (center + kDown * upward));
  AddForceAtPosition((direction == kZero ? kUp : direction) * (force * share), point, mode);
}

bool RigidBody::IsSleeping() const { return !Current().IsMoving(); }
void RigidBody::Sleep() { Current().Sleep(Simulation::Get().NewSleepGroup()); }
void RigidBody::WakeUp() { _body->Wake(); }

Vec3 RigidBody::ClosestPoint(const Vec3& point) const {
  std::optional<Vec3> best;
  for (const Fixture* fixture : Current().fixtures) {
    if (fixture->isTrigger || !fixture->shape) continue;
    const Vec3 candidate = fixture->ClosestPoint(point);
    // On a tie the earlier fixture stays.
    if (!best || Distance(candidate, point) < Distance(*best, point)) best = candidate;
  }
  return best ? *best : WorldCenterOfMass();
}

}  // namespace engine
