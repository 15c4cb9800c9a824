/*
 * Simulates a wheel as up to four solver rows between its body and the ground: spring, stop,
 * sideways grip and forward grip. BeginStep reads the collider's figures once a step; then, for
 * each substep, AddRows finds the ground and queues the rows, the solver writes its answers into
 * `_impulses` through the rows' pointers, and TakeImpulses turns them into spin and reported
 * force. The stored impulses also serve as the next first guess and as the load that limits grip.
 * A null `body` makes the later calls of the step skip the wheel.
 */
#include "engine/physics/simulation/suspension.h"

#include <glm/matrix.hpp>

#include "engine/object/clock.h"
#include "engine/object/scene_object.h"
#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

// Radius and inertia are divided by, so a wheel scaled to nothing still keeps this much.
constexpr float kLeastRadius = 0.01f;
/// Slip is a share of the speed, but of no less than this.
constexpr float kLeastSlipSpeed = 4;
/// Below this speed a tyre sticks, and a brake holds instead of slowing.
constexpr float kCreepSpeed = 0.5f;

}  // namespace

// The simulation may be gone before the last wheel, and then there is no list to leave.
Suspension::~Suspension() {
  if (_isEntered && Simulation::Exists()) std::erase(Simulation::Get().suspensions, this);
}

// Must alternate with Leave, or the wheel is listed twice. The body is woken because AddRows
// passes over sleeping ones, and the new wheel would carry nothing.
void Suspension::Enter() {
  _isEntered = true;
  Simulation::Get().suspensions.push_back(this);
  if (Body* above = Body::Of(_wheel.AttachedBody())) above->Wake();
}

void Suspension::Leave() {
  _isEntered = false;
  std::erase(Simulation::Get().suspensions, this);
  if (Body* above = Body::Of(_wheel.AttachedBody())) above->Wake();
  hit.reset();
}

// Gives each wheel an equal share plus a part that grows with its place along `lean`, chosen so
// that the shares add up to one and their centre falls on the body's. With wheels at z = 1 and z =
// -1 and the centre of mass at z = 0.2, the mean is 0, the spread about 2 and the lean about 0.1,
// so the shares are 0.6 and 0.4.
float Suspension::BalancedMass() const {
  const Ref<RigidBody> above = _wheel.AttachedBody();
  if (!above) return 0;
  const Pose frame = PoseOf(*above->Owner());
  const auto onPlan = [](const Vec3& point) { return Vec2(point.x, point.z); };
  const auto placeOf = [&](const WheelCollider& wheel) {
    return onPlan(frame.ToLocal(wheel.Owner()->PointToWorld(wheel.center)));
  };

  float count = 0;
  Vec2 sum;
  glm::mat2 squares(0);
  for (const Ref<WheelCollider>& wheel : above->GetAllInChildren<WheelCollider>()) {
    // The wheel itself counts even while disabled, so that it always gets an answer. Others count
    // only if enabled and attached to this same body, not to another one further down.
    if (wheel != &_wheel && (!wheel->IsEnabled() || wheel->AttachedBody() != above)) continue;
    const Vec2 place = placeOf(*wheel);
    count += 1;
    sum += place;
    squares += glm::outerProduct(place, place);
  }
  if (count == 0) return 0;

  // The most even shares that have their centre at the body's. Wheels in a line need a little width to solve for.
  constexpr float kLeastSpread = 1e-3f;
  constexpr float kLeastShare = 0.02f;
  const Vec2 mean = sum / count;
  const glm::mat2 spread = squares - glm::outerProduct(mean, sum) + glm::mat2(kLeastSpread);
  const Vec2 lean = glm::inverse(spread) * (onPlan(above->CenterOfMass()) - mean);
  // The clamp matters when the centre of mass lies near or beyond the outermost wheels: a share
  // would otherwise fall to zero or below. The shares may then no longer add up to the whole mass.
  return above->Mass() * Clamp(1 / count + Dot(placeOf(_wheel) - mean, lean), kLeastShare, 1);
}

void Suspension::BeginStep() {
  body = Body::Of(_wheel.AttachedBody());
  groundBody = nullptr;
  standsOn = nullptr;
  if (!body) return hit.reset();
  const SuspensionSpring& spring = _wheel.suspensionSpring;
  // One check covers all seven, since a sum with an infinity or a NaN in it is never finite.
  if (!IsFinite(_wheel.steerAngle + _wheel.motorTorque + _wheel.radius + _wheel.suspensionDistance + spring.spring +
                spring.damper + spring.targetPosition)) {
    body = nullptr;
    return ReportFault(&_wheel, "the physics step", "a figure is not finite");
  }
  if (_wheel.motorTorque != 0) body->Wake();

  const SceneObject& object = *_wheel.Owner();
  const Pose frame = PoseOf(body->Object());
  const float scale = std::abs(object.WorldScale().y);
  // Kept in the body's space so that FindGround can place the hub anew as the body moves between
  // substeps.
  _mount = {frame.ToLocal(object.PointToWorld(_wheel.center)), Inverse(frame.rotation) * object.Rotation()};
  _radius = std::max(_wheel.radius * scale, kLeastRadius);
  _travel = std::max(_wheel.suspensionDistance * scale, 0.0f);
  if (body->IsAwake() || _sprungMass == 0) _sprungMass = _wheel.SprungMass();
}

// Casts a ray from the hub's highest place down to where the tyre would end at full drop. Each
// accepted hit shortens the ray, so the last one accepted is the nearest.
std::optional<std::pair<WheelHit, float>> Suspension::FindGround() {
  constexpr float kSteepest = 0.2f;
  Simulation& simulation = Simulation::Get();
  const Pose mount = body->GetPose() * _mount;
  const Vec3 up = mount.rotation * kUp;
  const LayerMask layers = simulation.layers[_wheel.Owner()->Layer()];
  Sweep ray{mount.position, -up, _travel + _radius};
  std::optional<SurfaceHit> nearest;
  for (Fixture* fixture : simulation.broadphase.Along(ray)) {
    // Like every contact, a tyre meets nothing whose body detects no collisions, such as a standing frog's limbs.
    if (fixture->body == body || fixture->isTrigger || !fixture->DetectsCollisions() ||
        !layers.Contains(fixture->layer)) {
      continue;
    }
    const std::optional<SurfaceHit> found = fixture->Cast(ray);
    // Faces more than about 78 degrees from the wheel's up are passed over without shortening the
    // ray, so ground behind them is still found. The limit also keeps the normal from lying along
    // the axle, where the cross product below would vanish.
    if (!found || Dot(found->normal, up) < kSteepest) continue;
    nearest = found;
    ray.distance = found->distance;
    _ground = fixture;
  }
  if (!nearest) return std::nullopt;

  const Vec3 axle = mount.rotation * AngleAxis(_wheel.steerAngle, kUp) * kRight;
  WheelHit contact{nearest->point, nearest->normal, Normalized(Cross(axle, nearest->normal))};
  contact.sidewaysDirection = Cross(contact.normal, contact.forwardDirection);
  contact.collider = &_ground->collider;
  return std::pair(contact, nearest->distance);
}

void Suspension::AddRows(Solver& solver, float seconds, bool isFirstSubstep) {
  _ground = nullptr;
  _rollsOnGround = false;
  if (!body || body->IsAsleep()) return;
  // Damping divides instead of subtracting, so however strong it is it slows the spin without
  // reversing it.
  spin = (spin + _wheel.motorTorque * seconds / Inertia()) / (1 + _wheel.dampingRate * seconds / Inertia());

  auto found = FindGround();
  // With a radius of 0.3 and ground at 0.5 the drop is 0.2. Ground at 0.25 gives -0.05, pressed
  // past the top, and the sign is kept until the stop has used it.
  drop = found ? found->second - _radius : _travel;
  if (found && body->IsAwake()) {
    groundBody = _ground->body;
    if (groundBody && groundBody->IsAsleep()) groundBody->Wake();
    AddSupport(solver, found->first, seconds);
    AddGrip(solver, found->first, seconds);
  } else {
    // Old impulses would otherwise be the first guess and the load on landing.
    _impulses = {};
    Brake(seconds);
  }
  drop = std::max(drop, 0.0f);
  // Copied after the grip has filled in the slips. TakeImpulses then adds the force of every
  // substep to this one hit.
  if (isFirstSubstep) {
    hit = found ? std::optional(found->first) : std::nullopt;
    standsOn = found ? _ground : nullptr;
  }
}

Row Suspension::RowAlong(const WheelHit& contact, const Vec3& direction, Slot slot) {
  Row row = Row::Linear(body, contact.point, _ground->carrier, contact.point, direction);
  row.impulse = &_impulses[slot];
  return row;
}

void Suspension::AddSupport(Solver& solver, const WheelHit& contact, float seconds) {
  constexpr float kTopStopSpeed = 1;
  const SuspensionSpring& spring = _wheel.suspensionSpring;
  const float stiffness = std::max(spring.spring, 1.0f);
  // The spring is lengthened by what the load presses it down, so the wheel rests at its target.
  // With 300 kg, gravity of 10 and a stiffness of 30000 the sag is 0.1, and at `restDrop` the
  // spring pushes with just the 3000 newtons needed.
  const float sag = _sprungMass * Length(Simulation::Get().gravity) / stiffness;
  const float restDrop = _travel * (1 - Clamp01(spring.targetPosition));
  Row springRow = RowAlong(contact, contact.normal, kSpring);
  springRow.MakeSpring(std::max(drop, 0.0f) - restDrop - sag, stiffness, spring.damper, seconds);
  // The ground can push but not pull, even when the spring is past its rest length.
  springRow.least = 0;
  solver.rows.push_back(springRow);

  Row stop = RowAlong(contact, contact.normal, kStop);
  // Above the stop the wheel may close the gap but not overrun it: a drop of 0.02 in a substep of
  // 0.01 s allows 2 m/s. Past it, a share of the error is mended: 0.01 too deep asks for 0.2 m/s
  // back.
  stop.speed = drop > 0 ? -drop / seconds : std::min(-drop * Solver::kCorrection / seconds, kTopStopSpeed);
  stop.least = 0;
  solver.rows.push_back(stop);
}

void Suspension::AddGrip(Solver& solver, WheelHit& contact, float seconds) {
  if (_wheel.slipsAsSpeeds) return AddGripAsForces(solver, contact, seconds);
  const Vec3 velocity = body->PointVelocity(contact.point) - _ground->PointVelocity(contact.point);
  const float forward = Dot(velocity, contact.forwardDirection);
  const float slipSpeed = std::max(std::abs(forward), kLeastSlipSpeed);
  contact.forwardSlip = (spin * _radius - forward) / slipSpeed;
  contact.sidewaysSlip = Dot(velocity, contact.sidewaysDirection) / slipSpeed;

  // This substep's support is not solved yet, so the load is the last answer. Just after landing
  // it is zero, and grip starts one substep later.
  const float load = _impulses[kSpring] + _impulses[kStop];
  const auto add = [&](Row row, float most) {
    row.most = std::max(most, 0.0f);
    row.least = -row.most;
    solver.rows.push_back(row);
  };
  // Treats any slip short of the curve's peak as if it were at the peak. A tyre that hardly slips
  // would otherwise get hardly any grip, and creep.
  const auto peakGrip = [&](const WheelFrictionCurve& curve, float slip) {
    return load * curve.Evaluate(std::max(std::abs(slip), curve.extremumSlip));
  };
  const WheelFrictionCurve& sideways = _wheel.sidewaysFriction;
  add(RowAlong(contact, contact.sidewaysDirection, kSideways), Length(velocity) < kCreepSpeed
                                                                   ? peakGrip(sideways, contact.sidewaysSlip)
                                                                   : load * sideways.Evaluate(contact.sidewaysSlip));

  const float grip = peakGrip(_wheel.forwardFriction, contact.forwardSlip);
  const float holding = _wheel.brakeTorque - std::abs(_wheel.motorTorque);
  Row row = RowAlong(contact, contact.forwardDirection, kForwards);
  // The row then asks for no speed at all and pushes no harder than the brake can. A surplus of
  // 100 at a radius of 0.5 allows an impulse of 2 in 0.01 s.
  if (std::abs(forward) < kCreepSpeed && holding > 0) {
    spin = 0;
    return add(row, std::min(grip, holding * seconds / _radius));
  }
  // The brake may overshoot here: the ground gives back what it can, and what it cannot leaves the wheel locked.
  constexpr float kStrongestBrake = 1e7f;
  _rollsOnGround = true;
  _travelSign = Sign(std::abs(forward) < kCreepSpeed ? spin : forward);
  spin -= _travelSign * Clamp(_wheel.brakeTorque, 0, kStrongestBrake) * seconds / Inertia();
  row.speed = spin * _radius;
  // A unit of impulse changes the tyre's surface speed by this much, so the solver settles wheel
  // and body together. With a radius of 0.5 and an inertia of 2 it is 0.125.
  row.softness = _radius * _radius / Inertia();
  add(row, grip);
}

// Here slip is a plain speed and the curves give newtons, so the load plays no part. The spin is
// worked out afresh from the ground speed, and TakeImpulses leaves it alone because
// `_rollsOnGround` stays false.
void Suspension::AddGripAsForces(Solver& solver, WheelHit& contact, float seconds) {
  const Vec3 velocity = body->PointVelocity(contact.point) - _ground->PointVelocity(contact.point);
  const float forward = Dot(velocity, contact.forwardDirection);
  // A torque asks for a slip within one step; the brake takes the tyre's speed towards rest, never past it.
  const float perStep = Clock::kStep * _radius / std::max(_wheel.mass, 0.01f);
  const float driven = forward + _wheel.motorTorque * perStep;
  const float surface = MoveTowards(driven, 0, std::max(_wheel.brakeTorque, 0.0f) * perStep);
  spin = surface / _radius;
  contact.forwardSlip = surface - forward;
  contact.sidewaysSlip = Dot(velocity, contact.sidewaysDirection);

  const auto add = [&](Row row, float newtons) {
    row.most = std::max(newtons, 0.0f) * seconds;
    row.least = -row.most;
    solver.rows.push_back(row);
  };
  const WheelFrictionCurve& sideways = _wheel.sidewaysFriction;
  add(RowAlong(contact, contact.sidewaysDirection, kSideways), sideways.Evaluate(contact.sidewaysSlip));
  Row row = RowAlong(contact, contact.forwardDirection, kForwards);
  row.speed = surface;
  add(row, _wheel.forwardFriction.Evaluate(contact.forwardSlip));
}

void Suspension::TakeImpulses(float seconds) {
  if (!body || body->IsAsleep()) return;
  if (_rollsOnGround) {
    spin -= _impulses[kForwards] * _radius / Inertia();
    // The brake can stop the wheel but not drive it backwards, so a spin against the travel means
    // that it has locked.
    if (_wheel.brakeTorque > std::abs(_wheel.motorTorque) && spin * _travelSign < 0) spin = 0;
  }
  spinAngle = Repeat(spinAngle + spin * seconds, 2 * kPi);
  // Impulses of all substeps over the whole step give the mean force: 30 in each of two substeps
  // of 0.01 s make 3000 newtons.
  if (hit) hit->force += (_impulses[kSpring] + _impulses[kStop]) / Clock::kStep;
}

float Suspension::Inertia() const {
  // In the older units a torque asks for a surface speed, as if all the wheel's mass turned at a metre's radius.
  if (_wheel.slipsAsSpeeds) return std::max(_wheel.mass, 0.01f);
  // The moment of a solid disc: 20 kg at a radius of 0.5 gives 2.5.
  return std::max(_wheel.mass, 0.01f) * _radius * _radius / 2;
}

void Suspension::Brake(float seconds) {
  spin = MoveTowards(spin, 0, std::max(_wheel.brakeTorque, 0.0f) * seconds / Inertia());
}

}  // namespace engine
