/*
 * Works out how the wheels of an older car drive, brake, grip and steer at each physics step. The
 * controller turns throttle, brake, gear and handbrake into a motor and a brake slip for each
 * wheel, limited by the grip that wheel last reported. Each wheel turns its two slips into torques
 * on its collider and rebuilds the collider's friction curves, which the controller reads back as
 * peak and slide slips. The steer angles are computed by a separate call: the physics step only
 * applies the angles stored last and refreshes the limit that the next call uses. The friction
 * tables underneath convert between a friction parameter, a slip and a force.
 */
#include "game/legacy/cars/car_control.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/legacy/cars/car_settings.h"

namespace game::Trelvane {

ZV_DESCRIBE(CarFrictionCurve, "") { ZV_FIELDS(grip, gripRange, drift, driftSlope); }

ZV_DESCRIBE(CarWheel, "Trelvane") {
  ZV_FIELDS(motorInput, brakeInput, motorForceFactor, brakeForceFactor, sidewaysForceFactor, sidewaysDriftFriction,
            performancePeak, staticFrictionMax, ForwardWheelFriction, SidewaysWheelFriction, optimized, serviceMode);
  ZV_OPERATIONS(RecalculateStuff);
}

ZV_DESCRIBE(CarControl, "Trelvane") {
  ZV_FIELDS(WheelFL, WheelFR, WheelRL, WheelRR, useSix, WheelML, WheelMR, useEight, WheelEL, WheelER, AntiRollFront,
            AntiRollRear, CenterOfMass, ForwardWheelFriction, SidewaysWheelFriction, optimized, readUserInput,
            reverseRequiresStop, steerInput, motorInput, brakeInput, handbrakeInput, gearInput, steerMax, motorMax,
            brakeMax, autoSteerLevel, autoMotorMax, autoBrakeMax, antiRollLevel, motorPerformancePeak, motorForceFactor,
            brakeForceFactor, motorBalance, brakeBalance, sidewaysDriftFriction, staticFrictionMax, frontSidewaysGrip,
            rearSidewaysGrip, serviceMode, airDrag, frictionDrag, rollingFrictionSlip, tractionV3, maxSpeed);
  ZV_OPERATIONS(StartCar, Recalculate, CalculateSteerAngles);
}

ZV_DESCRIBE(CartControl, "Trelvane") {}

ZV_DESCRIBE(WheelVisualData, "") {
  ZV_FIELDS(colliderOffset, skidmarkOffset, wheelVelocity, groundSpeed, angularVelocity, lastSuspensionForce,
            suspensionStress, lastSkidmark, skidmarkTime, skidSmokeTime, skidSmokePos, skidSmokeIntensity, skidValue);
}

ZV_DESCRIBE(CarExternalInput, "Trelvane") { ZV_FIELDS(m_CarControl); }

// The friction spline.

const CarWheelFriction::Table CarWheelFriction::MCforward = {
    0.561f,  1.114f,  1.659f,  2.195f,  2.724f,  3.246f,  3.759f,  4.266f,  4.765f,  5.257f,  5.741f,  6.219f,  6.69f,
    7.154f,  7.611f,  8.062f,  8.506f,  8.944f,  9.376f,  9.801f,  10.223f, 10.636f, 11.044f, 11.443f, 11.839f, 12.229f,
    12.614f, 12.99f,  13.363f, 13.731f, 14.095f, 14.452f, 14.805f, 15.153f, 15.496f, 15.834f, 16.167f, 16.495f, 16.819f,
    17.138f, 17.453f, 17.772f, 18.078f, 18.38f,  18.667f, 18.97f,  19.26f,  19.545f, 19.826f, 20.103f};

// In both tables entry i belongs to parameter kStep * (i + 1), so the first stands for 50 and the
// last for 2500. The entries must keep rising, because GetSlope bisects them.
const CarWheelFriction::Table CarWheelFriction::MCsideways = {
    0.555f,  1.095f,  1.622f,  2.135f,  2.636f,  3.124f,  3.6f,    4.06f,   4.513f,  4.951f,  5.382f,  5.793f,  6.199f,
    6.602f,  7.002f,  7.348f,  7.723f,  8.096f,  8.419f,  8.782f,  9.101f,  9.403f,  9.779f,  10.026f, 10.322f, 10.695f,
    10.921f, 11.157f, 11.465f, 11.807f, 12.005f, 12.202f, 12.44f,  12.741f, 13.06f,  13.234f, 13.394f, 13.57f,  13.78f,
    14.033f, 14.333f, 14.567f, 14.707f, 14.835f, 14.969f, 15.119f, 15.291f, 15.489f, 15.714f, 15.966f};

namespace {

/// Rounds halves to even, as the spline's indices do.
int RoundEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

float CarWheelFriction::GetValue(const Table& table, float parameter, float slip) {
  const float top = kStep * kEntries;
  // Below the first entry the value falls in proportion to zero. The early return also keeps a
  // small parameter from rounding to index 0 and reading before the table.
  if (parameter <= kStep) return table[0] * parameter / kStep * slip;
  // From 2475 the nearest entry lies beyond the table: the last entry holds there, as it does from 2500 on.
  const int index = RoundEven(parameter / kStep);
  if (parameter >= top || index >= kEntries) return table[kEntries - 1] * slip;
  // Starts at the nearest entry and moves along the segment that follows it. In the forward table,
  // parameter 120 rounds to index 2 and gives 1.114 + 20 * (1.659 - 1.114) / 50 = 1.332 for a slip
  // of 1.
  return (table[index - 1] + (parameter - kStep * index) * (table[index] - table[index - 1]) / kStep) * slip;
}

// Divides the slip out of the force, then searches the table for the remaining ratio. A zero slip
// or a negative ratio gives 0, and a ratio past the last entry gives 2500. In the sideways table,
// slip 2 with force 3 has ratio 1.5, between 1.095 and 1.622, so the result is 100 + 0.405 * 50 /
// 0.527, about 138.
float CarWheelFriction::GetSlope(const Table& table, float slip, float force) {
  const float ratio = slip != 0 ? force / slip : 0;
  if (ratio <= table[0]) return table[0] != 0 ? kStep * Clamp(ratio / table[0], 0, 1) : 0;
  if (ratio >= table[kEntries - 1]) return kStep * kEntries;
  int low = 0;
  int high = kEntries - 1;
  // The two early returns ensure that the ratio lies strictly between the first and last entries.
  // The loop keeps table[low] below the ratio and table[high] at or above it until the two are
  // neighbours.
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    if (table[middle] < ratio) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return kStep * (low + 1) + (ratio - table[low]) * kStep / (table[high] - table[low]);
}

// The grip point sits at slip factor 1 and the slide point at gripRange + 1. With grip 800, range
// 5 and drift 150, the forward table gives a curve from (1, 8.062) to (6, 9.954).
Vec2 CarWheelFriction::GetPeakValue(const Table& table, float grip, float gripRange, float drift) {
  const float y0 = GetValue(table, grip, 1);
  const float x1 = gripRange + 1;
  const float y1 = GetValue(table, drift, x1);
  return GetSpLineMax(1, y0, x1, y1);
}

// Walks a cubic Hermite curve between the two points and returns the last sample before the force
// first drops. A curve that never drops returns its end point, and one that drops at once returns
// its start. The start tangent follows the line from the origin through the first point; the end
// tangent is flat.
Vec2 CarWheelFriction::GetSpLineMax(float x0, float y0, float x1, float y1) {
  const float d = x1 - x0;
  const float c = MCt0 * (1 + d / (d + 1));
  const Vec2 p0(x0, y0);
  const Vec2 p1(x1, y1);
  const Vec2 t0(d * c, x0 != 0 ? y0 / x0 * d * c : 0);
  const Vec2 t1(d * MCt1, 0);
  // Ten samples for each unit of slip factor, and at least ten, so a short curve is still searched
  // finely.
  const int steps = std::max(RoundEven(10 * d), 10);
  Vec2 best = p0;
  for (int step = 1; step <= steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    const float t2 = t * t;
    const float t3 = t2 * t;
    const Vec2 point = (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * t0 + (3 * t2 - 2 * t3) * p1 + (t3 - t2) * t1;
    if (point.y < best.y) break;
    best = point;
  }
  return best;
}

// A wheel.

void CarWheel::Started() {
  _collider = Owner()->Get<WheelCollider>();
  if (_collider) {
    // The slips in this code are speeds in metres per second, so the collider has to measure them
    // the same way.
    _collider->slipsAsSpeeds = true;
    _body = _collider->AttachedBody();
  }
  // An optimized wheel does not refresh its peaks in the physics step. A later change to its
  // friction curves has no effect on them until RecalculateStuff runs again.
  if (optimized) RecalculateStuff();
}

void CarWheel::RecalculateStuff() {
  m_forwardFrictionPeak = CarWheelFriction::GetPeakValue(CarWheelFriction::MCforward, ForwardWheelFriction.grip,
                                                         ForwardWheelFriction.gripRange, ForwardWheelFriction.drift);
  m_sidewaysFrictionPeak = CarWheelFriction::GetPeakValue(CarWheelFriction::MCsideways, SidewaysWheelFriction.grip,
                                                          SidewaysWheelFriction.gripRange, SidewaysWheelFriction.drift);
}

// The peak's x is a factor, and the collider's extremum slip is the scale that turns it into
// metres per second.
float CarWheel::getForwardPeakSlip() const {
  return _collider ? _collider->forwardFriction.extremumSlip * m_forwardFrictionPeak.x : 0;
}
float CarWheel::getSidewaysPeakSlip() const {
  return _collider ? _collider->sidewaysFriction.extremumSlip * m_sidewaysFrictionPeak.x : 0;
}
float CarWheel::getForwardMaxSlip() const { return _collider ? _collider->forwardFriction.asymptoteSlip : 0; }
float CarWheel::getSidewaysMaxSlip() const { return _collider ? _collider->sidewaysFriction.asymptoteSlip : 0; }

Vec2 CarWheel::getSidewaysMax() const {
  if (!_collider) return {};
  const WheelFrictionCurve& curve = _collider->sidewaysFriction;
  return {curve.asymptoteSlip,
          CarWheelFriction::GetValue(CarWheelFriction::MCsideways, curve.asymptoteValue, curve.asymptoteSlip)};
}

// Finds the friction parameter that puts the force at this slip on a straight line through the
// reference point. The reference value is divided by the step factor for the table lookup, and the
// result is multiplied by it again. With slope 0 the force stays constant while the slip changes.
float CarWheel::GetFixedSlope(float slip, float referenceSlip, float referenceValue, float slope) const {
  const auto& table = CarWheelFriction::MCsideways;
  const float force = CarWheelFriction::GetValue(table, referenceValue / m_DeltaTimeFactor, referenceSlip) +
                      (slip - referenceSlip) * slope;
  return m_DeltaTimeFactor * CarWheelFriction::GetSlope(table, slip, force);
}

namespace {

/// A slip measured against the curve: up to 1 below its peak, up to 2 towards the slide, and on beyond it.
float SlipRatio(float slip, float peak, float slide) {
  const float size = std::abs(slip);
  float ratio = 0;
  // With a peak of 2 and a slide of 6, slip 1 gives 0.5, slip 4 gives 1.5 and slip 8 gives 4. The
  // pieces meet at 1 and 2, and the sign of the slip is put back at the end.
  if (size < peak) {
    ratio = peak > 0 ? size / peak : 0;
  } else if (size < slide) {
    ratio = 1 + (slide != peak ? Clamp((size - peak) / (slide - peak), 0, 1) : 0);
  } else {
    ratio = size + 2 - slide;
  }
  return slip < 0 ? -ratio : ratio;
}

}  // namespace

void CarWheel::PhysicsStep() {
  if (!_collider) return;
  WheelCollider& collider = *_collider;
  // Scales the friction values with the square of the step length: a step of 0.02 s gives 1, and
  // one of 0.01 s gives 0.25.
  m_DeltaTimeFactor = Clock::kStep * Clock::kStep * 2500;
  _hit = collider.GroundHit();
  m_grounded = _hit.has_value();
  if (!optimized) RecalculateStuff();

  // Forward.
  WheelFrictionCurve forward = collider.forwardFriction;
  // Stretches the curve along the slip axis. The slide slip below uses the same scale, so the
  // curve keeps its proportions.
  const float extremum = serviceMode ? 1 : performancePeak / m_forwardFrictionPeak.y;
  forward.extremumSlip = extremum;
  forward.extremumValue = ForwardWheelFriction.grip * m_DeltaTimeFactor;
  forward.asymptoteSlip = (ForwardWheelFriction.gripRange + 1) * extremum;
  forward.asymptoteValue = ForwardWheelFriction.drift * m_DeltaTimeFactor;
  forward.stiffness = std::abs(motorInput) - brakeInput < 0 ? brakeForceFactor : motorForceFactor;
  collider.forwardFriction = forward;

  // Torques that ask for the slips.
  const float scale = std::abs(Owner()->WorldScale().y);
  // The torque is divided by the step length, so a shorter step asks for more of it. The floor of
  // 0.01 prevents a division by zero when the radius or the scale is zero.
  const float perSlip = collider.mass / (Clock::kStep * std::max(collider.radius * scale, 0.01f));
  collider.motorTorque = motorInput * perSlip;
  collider.brakeTorque = brakeInput * perSlip;

  // Drift.
  const float peak = getForwardPeakSlip();
  const float slide = forward.asymptoteSlip;
  // Off the ground no slip is measured, so the requested one stands in for it.
  const float slipping = m_grounded ? _hit->forwardSlip : std::abs(motorInput) - brakeInput;
  const float x = peak != slide ? Clamp((std::abs(slipping) - peak) / (slide - peak), 0, 1) : 0;
  // Forward slip between the peak and the slide takes away sideways grip. With
  // sidewaysDriftFriction at 0.35, a slip halfway between them leaves 0.675.
  m_driftFactor = 1 + (sidewaysDriftFriction - 1) * x;

  // Sideways.
  WheelFrictionCurve sideways = collider.sidewaysFriction;
  // Slips 1 and gripRange + 1 are the same two points from which the sideways peak was computed.
  sideways.extremumSlip = 1;
  sideways.extremumValue = SidewaysWheelFriction.grip * m_DeltaTimeFactor;
  sideways.asymptoteSlip = SidewaysWheelFriction.gripRange + 1;
  sideways.asymptoteValue = SidewaysWheelFriction.drift * m_DeltaTimeFactor;
  sideways.stiffness = serviceMode ? 1 : m_driftFactor * sidewaysForceFactor;
  collider.sidewaysFriction = sideways;

  // The torques and curves above are set in the air too; only what depends on the contact is left
  // out.
  if (!m_grounded) {
    m_forwardSlipRatio = 0;
    m_sidewaysSlipRatio = 0;
    return;
  }
  const WheelHit& hit = *_hit;
  m_forwardSlipRatio = SlipRatio(hit.forwardSlip, peak, slide);
  m_sidewaysSlipRatio = SlipRatio(hit.sidewaysSlip, getSidewaysPeakSlip(), sideways.asymptoteSlip);

  // Static friction holds a tyre that barely slides; a slide beyond the curve carries on along its slope.
  const float sidewaysSlip = std::abs(hit.sidewaysSlip);
  // Raises the parameter as the slip shrinks, so that the force stays at its level for slip 1.
  // With grip 800 and a step factor of 1, slip 0.5 would need about 2146, which a
  // staticFrictionMax of 1500 caps. The change goes to the collider alone, and the next step
  // starts again from the settings.
  if (staticFrictionMax > sideways.extremumValue && sidewaysSlip < sideways.extremumSlip) {
    collider.sidewaysFriction.extremumValue =
        std::min(GetFixedSlope(sidewaysSlip, sideways.extremumSlip, sideways.extremumValue, 0), staticFrictionMax);
  }
  // The table force is multiplied by the slip, so a fixed parameter would let it keep growing in a
  // long slide. The adjusted value makes it follow driftSlope instead.
  if (sidewaysSlip > sideways.asymptoteSlip) {
    collider.sidewaysFriction.asymptoteValue =
        GetFixedSlope(sidewaysSlip, sideways.asymptoteSlip, sideways.asymptoteValue, SidewaysWheelFriction.driftSlope);
  }
  const float forwardSlip = std::abs(hit.forwardSlip);
  if (forwardSlip > forward.asymptoteSlip) {
    collider.forwardFriction.asymptoteValue =
        GetFixedSlope(forwardSlip, forward.asymptoteSlip, forward.asymptoteValue, ForwardWheelFriction.driftSlope);
  }

  // The ground's own grip, and the drag of soft ground.
  const Ref<PhysicsMaterial> material = hit.collider ? hit.collider->material : nullptr;
  if (material && _body) {
    const float grip = material->dynamicFriction;
    // A friction of 1 leaves the stiffness as it is, 0.6 multiplies it by 0.8, and 0 halves it.
    collider.forwardFriction.stiffness *= (grip + 1) / 2;
    collider.sidewaysFriction.stiffness *= (grip + 1) / 2;
    const Vec3 velocity = _body->PointVelocity(hit.point);
    // Pulls against the motion and grows with the square of the speed. A friction of 0.6, a hit
    // force of 3000 and 10 m/s give 180 N.
    _body->AddForceAtPosition(-0.001f * grip * hit.force * Length(velocity) * velocity, hit.point);
  }
}

// The controller.

std::string CarControl::getGear() const {
  if (gearInput >= 1) return "D";
  return gearInput == 0 ? "N" : "R";
}

Ref<RigidBody> CarControl::Body() const { return Owner()->Get<RigidBody>(); }

// PhysicsStep treats the first two entries as the front pair and the others as rear, so new pairs
// must be added after them. Unassigned wheels stay in the list as empty references, which callers
// have to check.
List<Ref<CarWheel>> CarControl::Wheels() const {
  List<Ref<CarWheel>> wheels{WheelFL, WheelFR, WheelRL, WheelRR};
  if (useSix) wheels.AddAll(List<Ref<CarWheel>>{WheelML, WheelMR});
  if (useEight && Steers()) wheels.AddAll(List<Ref<CarWheel>>{WheelEL, WheelER});
  return wheels;
}

void CarControl::EnableWheels(bool enabled) {
  for (const Ref<CarWheel>& wheel : Wheels()) {
    if (wheel) wheel->SetEnabled(enabled);
  }
}

void CarControl::StartCar() {
  // The setup runs only while carStarted is false, and the flag is set before any of the work.
  if (std::exchange(carStarted, true)) return;
  const Ref<RigidBody> body = Body();
  const Vec3 scale = Owner()->LocalScale();
  if (body && CenterOfMass) body->SetCenterOfMass(CenterOfMass->LocalPosition() * scale);
  const Ref<WheelCollider> frontLeft = WheelFL ? WheelFL->Owner()->Get<WheelCollider>() : nullptr;
  if (body && frontLeft) {
    const Vec3 p = Owner()->PointToLocal(frontLeft->Owner()->PointToWorld(frontLeft->center));
    const Vec3 c = body->CenterOfMass();
    // The roll at which the centre of mass stands over the wheel's contact: the arctangent of its
    // sideways distance to the wheel over its height above the ground, with the suspension at half
    // travel. A distance of 0.75 m and a height of 0.5 m give about 56 degrees.
    m_maxRollAngle = Degrees(
        std::atan2(std::abs((c.x - p.x) * scale.x),
                   std::abs((frontLeft->radius + (c.y - p.y) + 0.5f * frontLeft->suspensionDistance) * scale.y)));
  }
  if (body) body->maxAngularVelocity = 10;
  if (optimized) {
    for (const Ref<CarWheel>& wheel : Wheels()) {
      if (!wheel) continue;
      // The settings have to be copied first, because RecalculateStuff computes the peaks from the
      // wheel's own friction curves.
      ApplyCommonParameters(*wheel);
      wheel->RecalculateStuff();
    }
  }
}

void CarControl::Recalculate() {
  LogInfo("recalculate car");
  StartCar();
}

void CarControl::ApplyCommonParameters(CarWheel& wheel) const {
  wheel.ForwardWheelFriction = ForwardWheelFriction;
  wheel.SidewaysWheelFriction = SidewaysWheelFriction;
  wheel.brakeForceFactor = brakeForceFactor;
  wheel.motorForceFactor = motorForceFactor;
  wheel.performancePeak = motorPerformancePeak;
  wheel.sidewaysDriftFriction = sidewaysDriftFriction;
  wheel.staticFrictionMax = staticFrictionMax;
  wheel.serviceMode = serviceMode;
  wheel.optimized = optimized;
}

void CarControl::ApplyFrontParameters(CarWheel& wheel) const { wheel.sidewaysForceFactor = frontSidewaysGrip; }
void CarControl::ApplyRearParameters(CarWheel& wheel) const { wheel.sidewaysForceFactor = rearSidewaysGrip; }

// Limits the requested slips and writes them to the wheel. It relies on the contact and the curve
// the wheel last stored; without a contact the motor slip stays 0.
void CarControl::ApplyTraction(CarWheel& wheel, float motorSlip, float brakeSlip, float handbrake) const {
  const Ref<WheelCollider> collider = wheel.getWheelCollider();
  const float peak = wheel.getForwardPeakSlip();
  const float slide = wheel.getForwardMaxSlip();
  float motor = 0;
  float brake = 0;
  const auto& hit = wheel.groundHit();
  if (collider && hit) {
    const Ref<RigidBody> body = Body();
    Vec3 velocity = body ? body->PointVelocity(hit->point) : kZero;
    // On ground that is itself a moving body, only the speed relative to it counts.
    if (const Ref<RigidBody> ground = hit->collider ? hit->collider->AttachedBody() : nullptr) {
      velocity -= ground->PointVelocity(hit->point);
    }
    const Vec3 along = AngleAxis(collider->steerAngle, collider->Owner()->Up()) * collider->Owner()->Forward();
    const float f = std::abs(Dot(along, velocity));
    // With a peak of 2 and motorMax 10, at 3 m/s full throttle leaves 10 - 3 = 7, which
    // autoMotorMax cuts to 2. At 9 m/s the other branch applies, and half throttle gives 5 * 2 /
    // 10 = 1.
    if (motorMax >= peak + f) {
      const float x = std::abs(motorSlip) - f;
      motor = x < 0 ? 0 : (autoMotorMax && x > peak ? peak : x);
    } else {
      float held = peak;
      const float from = motorMax - peak;
      // Fades the slip out towards maxSpeed. With motorMax 10, a peak of 2 and maxSpeed 40, the
      // fade starts at 8 m/s, and at 24 m/s half the peak is left.
      if (tractionV3 && maxSpeed != from) held = peak * (1 - Clamp((f - from) / (maxSpeed - from), 0, 1));
      motor = motorMax != 0 ? std::abs(motorSlip) * held / motorMax : 0;
    }
    if (motorSlip < 0) motor = -motor;
  }
  brake = autoBrakeMax && brakeSlip > peak ? peak : brakeSlip;
  // The handbrake comes after the cap at the peak, so it can push the wheel into a full slide even
  // with autoBrakeMax on.
  brake = std::max(brake, slide * handbrake);
  // The wheel applies brakeForceFactor as stiffness when braking outweighs the motor, so it is
  // divided out here: 0.075 / 1.5 = 0.05.
  if (motorInput == 0) brake += rollingFrictionSlip / brakeForceFactor;
  if (collider && !hit) {
    const float spin = collider->Rpm() * 0.017453292f;
    brake += spin * spin * 0.0008f / brakeForceFactor;
  }
  wheel.motorInput = motor;
  wheel.brakeInput = brake;
}

// Gives the inner wheel the requested angle and derives the outer one from the track and the
// wheelbase. A track of 1.5 m, a base of 2.5 m and 30 degrees give atan(1 / (0.6 + 1.732)), about
// 23 degrees. The angles reach the colliders in a later PhysicsStep, and the limit used here comes
// from an earlier one.
void CarControl::CalculateSteerAngles() {
  const auto place = [](const Ref<CarWheel>& wheel) { return wheel ? wheel->Owner()->Position() : kZero; };
  const float track = Length(place(WheelFL) - place(WheelFR));
  const float base = Length(place(WheelFR) - place(WheelRR));
  const float ratio = base > 0 ? track / base : 0;
  if (steerInput > 0) {
    const float theta = std::min(steerInput * steerMax, m_steerAngleMax);
    m_steerR = theta;
    m_steerL = Degrees(std::atan(1 / (ratio + std::tan(Radians(90 - theta)))));
  } else if (steerInput < 0) {
    const float theta = std::max(steerInput * steerMax, -m_steerAngleMax);
    m_steerL = theta;
    m_steerR = -Degrees(std::atan(1 / (ratio + std::tan(Radians(90 + theta)))));
  } else {
    m_steerL = 0;
    m_steerR = 0;
  }
}

void CarControl::PhysicsStep() {
  // A wheel finds its collider when it starts, so the controller does nothing until the front left
  // wheel has done so.
  if (!WheelFL || !WheelFL->getWheelCollider()) return;
  const List<Ref<CarWheel>> wheels = Wheels();
  for (int index = 0; index < wheels.Count(); ++index) {
    if (!wheels[index]) continue;
    ApplyCommonParameters(*wheels[index]);
    if (index < 2) {
      ApplyFrontParameters(*wheels[index]);
    } else {
      ApplyRearParameters(*wheels[index]);
    }
  }

  m_motorSlip = motorInput * motorMax;
  m_brakeSlip = brakeInput * brakeMax;
  if (gearInput == 0) m_motorSlip = 0;
  if (gearInput < 0) m_motorSlip = -m_motorSlip;

  // The favoured axle keeps the full slip and the other is reduced: a balance of 0.7 gives the
  // front 0.6 of it and the rear all. At 0.5 both get the full slip.
  const auto split = [&](float balance, float slip, float& front, float& rear) {
    if (serviceMode) {
      front = rear = slip;
    } else if (balance >= 0.5f) {
      front = (1 - balance) * slip * 2;
      rear = slip;
    } else {
      front = slip;
      rear = balance * slip * 2;
    }
  };
  split(motorBalance, m_motorSlip, m_frontMotorSlip, m_rearMotorSlip);
  split(brakeBalance, m_brakeSlip, m_frontBrakeSlip, m_rearBrakeSlip);
  for (int index = 0; index < wheels.Count(); ++index) {
    if (!wheels[index]) continue;
    const bool front = index < 2;
    ApplyTraction(*wheels[index], front ? m_frontMotorSlip : m_rearMotorSlip,
                  front ? m_frontBrakeSlip : m_rearBrakeSlip, front ? 0 : handbrakeInput);
  }

  const Ref<RigidBody> body = Body();
  if (Steers()) {
    const float peak = WheelFL->getSidewaysPeakSlip();
    const float speed = body ? std::abs(Dot(body->Velocity(), Owner()->Forward())) * autoSteerLevel : 0;
    // The expression equals asin(peak / speed), the angle at which the forward speed alone would
    // bring the front wheels to their sideways peak: a peak of 2 at 4 m/s allows 30 degrees. The
    // test for peak < speed keeps the argument of acos below 1 and avoids dividing by zero.
    m_steerAngleMax = autoSteerLevel > 0 && peak < speed ? 90 - Degrees(std::acos(peak / speed)) : steerMax;
    if (const auto left = WheelFL->getWheelCollider()) left->steerAngle = m_steerL;
    if (const auto right = WheelFR ? WheelFR->getWheelCollider() : nullptr) right->steerAngle = m_steerR;
  }
  if (!serviceMode && body) {
    const float k = airDrag * 0.5f * 1.29f;
    const Vec3 v = body->Velocity();
    // One term grows with the square of the speed and one in proportion to it. With airDrag 6.6
    // and frictionDrag 30, 20 m/s gives about 1703 N and 2554 N. Both depend on k, so setting
    // airDrag to 0 removes the friction drag too.
    body->AddForce(-k * Length(v) * v - frictionDrag * k * v);
  }
  // The bars get the level at every step, so a change to antiRollLevel while driving takes effect
  // at the next one.
  if (AntiRollFront) AntiRollFront->AntiRollFactor = antiRollLevel;
  if (AntiRollRear) AntiRollRear->AntiRollFactor = antiRollLevel;
}

void CarExternalInput::Created() { m_CarControl = Owner()->Get<CarControl>(); }

}  // namespace game::Trelvane
