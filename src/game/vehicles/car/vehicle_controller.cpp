/*
 * Simulates a car on wheel colliders that carry the body and find the ground, while tyre, drive,
 * brake and air forces are worked out here. SetUp builds one WheelData per wheel, and each stage
 * of StepWheels passes its results on through it. Frame works out the steering and poses the
 * visible wheels, unless the settings move that into the physics step. Collisions gather into
 * impact sums and a smoothed drag, and HandleImpacts reports the sums through onImpact. The
 * switches in model choose between variants of these steps.
 */
#include "game/vehicles/car/vehicle_controller.h"

#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain_collider.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/environment/effects/surface_manager.h"

namespace game {
namespace {

constexpr std::string_view kTyreManager = "tyre";

// Set only while onImpact runs, so that a listener without arguments can ask current() which car
// was hit.
Static<Ref<VehicleController>> sCurrent;

// The project numbers its layers, so a mask made from their names is made again in each life of the engine.
Static<std::optional<LayerMask>> sGroundLayers;
Static<std::optional<LayerMask>> sAlwaysCastLayers;

LayerMask Named(Static<std::optional<LayerMask>>& mask, std::initializer_list<std::string_view> names) {
  if (!*mask) *mask = LayerMask::Named(names);
  return **mask;
}

Vec2 Normalized2(const Vec2& v) {
  constexpr float kLeast = 0.00001f;
  // A length of almost nothing gives a zero vector, so a tyre without slip gets no force instead
  // of one in a random direction.
  const float length = Length(v);
  return length <= kLeast ? Vec2(0) : v / length;
}

/// Kilograms that a push at `point` along `direction` meets: the body's mass, less as the push also turns it.
float MassAt(const RigidBody& body, const Vec3& point, const Vec3& direction) {
  const Vec3 inertia = body.Inertia();
  // The arm is turned into the body's own axes, where it is divided by the inertia of each axis.
  const Vec3 arm = Inverse(body.Rotation()) * Cross(point - body.WorldCenterOfMass(), direction);
  float turning = 0;
  for (int axis = 0; axis < 3; ++axis) {
    // An axis with no inertia is left out, which avoids a division by zero; the push then does not
    // turn the body about it.
    if (inertia[axis] > 0) turning += arm[axis] * arm[axis] / inertia[axis];
  }
  const float mass = std::max(body.Mass(), 1e-3f);
  // A 10 kg body pushed 1 metre off its centre, about an axis of inertia 10, gives 1 / (0.1 +
  // 0.1), or 5 kg.
  return 1 / (1 / mass + turning);
}

}  // namespace

ZV_DESCRIBE(Wheel, "QVX") {
  ZV_FIELDS(wheelCollider, wheelTransform, caliperTransform, steer, drive, brake, handbrake);
}

ZV_DESCRIBE(VehicleController, "QVX") {
  ZV_FIELDS(wheels, centerOfMassMode, centerOfMassPosition, centerOfMassHeightOffset, centerOfMassTransform,
            maxSpeedForward, maxSpeedReverse, tireFriction, rollingResistance, antiRoll, maxSteerAngle, aeroDrag,
            aeroDownforce, driveBalance, brakeBalance, tireFrictionBalance, aeroBalance, handlingBias, maxDriveForce,
            forceCurveShape, maxDriveSlip, driveForceToMaxSlip, maxBrakeForce, brakeForceToMaxSlip, brakeMode,
            maxBrakeSlip, maxBrakeRatio, handbrakeMode, maxHandbrakeSlip, maxHandbrakeRatio, tractionControl,
            tractionControlRatio, brakeAssist, brakeAssistRatio, steeringLimit, steeringLimitRatio, steeringAssist,
            steeringAssistRatio, steerInput, throttleInput, brakeInput, handbrakeInput, wheelUpdateRate,
            wheelPositionMode, sleepVelocity, defaultGroundGrip, defaultGroundDrag, disallowRuntimeChanges,
            disableSteerAngleCorrection, processContacts, impactThreeshold, impactInterval, impactIntervalRandom,
            impactMinSpeed, computeExtendedTireData, onImpact, invertVisualWheelSpinDirection);
  ZV_OPERATIONS(SingleStep, ResetVehicle);
}

Ref<VehicleController> VehicleController::current() { return *sCurrent; }

Ref<zvEmitterManager> VehicleController::m_groundMaterialManager() {
  return zvEmitterManager::GetEmitterManagerById(kTyreManager);
}

float VehicleController::GetBalancedValue(float value, float bias, float positionRatio) {
  // With positionRatio 1 in front and 0 behind, a bias of 0.6 gives the front 1.2 times the value
  // and the rear 0.8. What one end gains the other loses.
  return (bias * positionRatio + (1 - bias) * (1 - positionRatio)) * value * 2;
}

float VehicleController::GetRampBalancedValue(float value, float bias, float positionRatio) {
  // Cuts only the weaker end: at bias 0.5 both ends get the full value, at 0.75 the front keeps it
  // and the rear gets half.
  return (Clamp01(2 * bias) * positionRatio + Clamp01(2 * (1 - bias)) * (1 - positionRatio)) * value;
}

float VehicleController::ComputeSlipAngle(const Vec2& localVelocity) {
  constexpr float kLeast = 0.01f;
  // Taking the forward speed without its sign keeps the angle within 90 degrees either way, also
  // in reverse. At a crawl the direction means little, so the angle is 0.
  return Length(localVelocity) > kLeast ? std::atan2(localVelocity.x, std::abs(localVelocity.y)) : 0;
}

float VehicleController::ComputeCombinedSlip(const Vec2& localVelocity, const Vec2& tireSlip) {
  constexpr float kLeast = 0.01f;
  const float speed = Length(localVelocity);
  if (speed <= kLeast) return Length(tireSlip);
  // Sideways slip counts by how much of the motion is sideways: velocity (3, 4) with a sideways
  // slip of 3 gives 3 * 3 / 5, or 1.8.
  const float sideways = tireSlip.x * localVelocity.x / speed;
  return std::sqrt(tireSlip.y * tireSlip.y + sideways * sideways);
}

void VehicleController::SetPaused(bool paused) {
  // Any change of the pause drops a single step that is still waiting.
  if (paused != m_paused) m_singleFixedStep = m_singleUpdateStep = false;
  m_paused = paused;
}

void VehicleController::SingleStep() {
  // Grants one physics step and one frame. Another request counts only after the physics step has
  // been used.
  if (m_paused && !m_singleFixedStep) m_singleFixedStep = m_singleUpdateStep = true;
}

void VehicleController::ResetVehicle() {
  constexpr float kLift = 1.6f;
  // Only the heading is kept, so a car lying on its roof is set upright, lifted and stopped.
  const float heading = Owner()->LocalEuler().y;
  m_rigidbody->SetPosition(Owner()->Position() + kUp * kLift);
  m_rigidbody->SetRotation(FromEuler(0, heading, 0));
  m_rigidbody->SetVelocity(kZero);
  m_rigidbody->SetAngularVelocity(kZero);
}

// The caller must hold the returned guard while it casts, so that the ray does not hit the car
// itself.
LayerGuard VehicleController::HideOwnColliders() {
  LayerGuard hidden(kIgnoreRaycastLayer);
  for (const Ref<Collider>& collider : m_colliders) {
    if (collider) hidden.Move(collider->Owner());
  }
  return hidden;
}

Vec3 VehicleController::RaycastOthers(const Vec3& origin, const Vec3& end, LayerMask layers) {
  const LayerGuard hidden = HideOwnColliders();
  const Vec3 direction = end - origin;
  const auto hit = CastRay(origin, Normalized(direction), Length(direction), layers, QueryTriggers::Ignore);
  // A miss returns the far end, so callers cannot tell it from a hit exactly there;
  // SphereRaycastOthers does the same with maxDistance.
  return hit ? hit->point : end;
}

float VehicleController::SphereRaycastOthers(const Vec3& origin, const Vec3& direction, float radius, float maxDistance,
                                             LayerMask layers) {
  const LayerGuard hidden = HideOwnColliders();
  const auto hit = CastSphere(origin, radius, direction, maxDistance, layers, QueryTriggers::Ignore);
  return hit ? hit->distance : maxDistance;
}

void VehicleController::Enabled() {
  // Only the first enabling sets the car up; a second run would add its colliders and wheels
  // again.
  if (std::exchange(hasBeenEnabled, true)) return;
  SetUp();
}

void VehicleController::SetUp() {
  constexpr float kMaxAngularVelocity = 14;
  constexpr float kMaxDepenetration = 8;
  constexpr float kAwakeTorque = 0.00001f;

  if (!m_rigidbody) m_rigidbody = Get<RigidBody>();
  for (const auto& collider : Owner()->GetAllInChildren<Collider>(Inactive::Include)) {
    if (collider->IsTrigger()) continue;
    if (model.leaveOutNoPickup && collider->Owner()->Tag() == "nopickup") continue;
    m_colliders.Add(collider);
  }
  if (m_rigidbody) {
    m_rigidbody->maxAngularVelocity = kMaxAngularVelocity;
    m_rigidbody->maxDepenetrationVelocity = kMaxDepenetration;
  }
  if (wheels.IsEmpty() && model.warnOfSetUp) {
    LogWarning("{}: the wheel list is empty and has to be configured first", Name());
    SetEnabled(false);
    return;
  }
  if (!m_rigidbody) {
    LogError("{}: a car needs a rigid body on its own object", Name());
    SetEnabled(false);
    return;
  }
  // The order matters: a parametric centre of mass is placed from the vehicle frame, and
  // ForceDistance and positionRatio below need both.
  ComputeVehicleFrame();
  UpdateCenterOfMass();
  m_usesHandbrake = false;
  for (const Wheel& wheel : wheels) {
    if (!wheel.wheelCollider) {
      LogError("{}: a wheel collider is missing from its wheel list", Owner()->Name());
      SetEnabled(false);
      return;
    }
    WheelData data{.wheel = wheel, .collider = wheel.wheelCollider, .transform = wheel.wheelCollider->Owner()};
    const bool apart = wheel.wheelTransform && wheel.caliperTransform && wheel.wheelTransform != wheel.caliperTransform;
    if (model.warnOfSetUp && apart && wheel.caliperTransform->IsWithin(wheel.wheelTransform)) {
      LogWarning(
          "{}: caliper ({}) should not be child of wheel ({}).\nVisual issues will surely appear. Either make wheel "
          "child of caliper, or put both at the same level (siblings).",
          Name(), wheel.caliperTransform->Name(), wheel.wheelTransform->Name());
    }
    // A wheel that hangs under its caliper inherits place and steering from it, so
    // UpdateVisualWheel then sets only its spin.
    data.isWheelChildOfCaliper = apart && wheel.wheelTransform->IsWithin(wheel.caliperTransform);
    if (wheel.handbrake && model.handbrakeLetsWheelsRest) m_usesHandbrake = true;
    // Must come before ForceDistance, which reads the spring's target position set here.
    TuneSuspension(data.collider);
    data.forceDistance = ForceDistance(data);
    const float z = Owner()->PointToLocal(data.collider->Owner()->PointToWorld(data.collider->center)).z;
    // Either rear (0) or front (1), with nothing between. A wheel exactly at the middle counts as
    // front, as in ComputeVehicleFrame.
    data.positionRatio = z < m_vehicleFrame.middlePoint ? 0.0f : 1.0f;
    m_wheelData.Add(data);
  }
  for (WheelData& data : m_wheelData) {
    // The tyre forces are all ours: the wheel only carries the body and finds the ground.
    data.collider->forwardFriction = {};
    data.collider->sidewaysFriction = {};
    // This torque is too small to drive the car but keeps the wheel from falling asleep;
    // UpdateWheelSleep takes it away when the car may rest.
    data.collider->motorTorque = kAwakeTorque;
    TuneSuspension(data.collider);
  }
  m_lastImpactedMaterial = zvSurfaceType::TRACK;
}

void VehicleController::ComputeVehicleFrame() {
  m_vehicleFrame = {};
  if (wheels.IsEmpty()) return;
  List<Vec3> centres;
  for (const Wheel& wheel : wheels) {
    if (!wheel.wheelCollider) continue;
    centres.Add(Owner()->PointToLocal(wheel.wheelCollider->Owner()->PointToWorld(wheel.wheelCollider->center)));
  }
  if (centres.IsEmpty()) return;
  float middle = 0, height = 0;
  for (const Vec3& c : centres) {
    middle += c.z;
    height += c.y;
  }
  // The mean z parts front from rear: centres at 1.5, 1.5, -1.3 and -1.3 give 0.1, so the front
  // lies at 1.5 and the rear at -1.3.
  middle /= static_cast<float>(centres.Count());
  height /= static_cast<float>(centres.Count());
  float front = 0, rear = 0, frontWidth = 0, rearWidth = 0;
  int fronts = 0, rears = 0;
  for (const Vec3& c : centres) {
    if (c.z >= middle) {
      front += c.z;
      frontWidth += std::abs(c.x);
      ++fronts;
    } else {
      rear += c.z;
      rearWidth += std::abs(c.x);
      ++rears;
    }
  }
  m_vehicleFrame.middlePoint = middle;
  m_vehicleFrame.baseHeight = height;
  m_vehicleFrame.frontPosition = front / static_cast<float>(fronts);
  m_vehicleFrame.frontWidth = frontWidth / static_cast<float>(fronts);
  // With all wheels at one z no wheel counts as rear. The rear then copies the front, which avoids
  // a division by zero and makes the wheelbase 0.
  m_vehicleFrame.rearPosition = rears ? rear / static_cast<float>(rears) : m_vehicleFrame.frontPosition;
  m_vehicleFrame.rearWidth = rears ? rearWidth / static_cast<float>(rears) : m_vehicleFrame.frontWidth;
}

void VehicleController::UpdateCenterOfMass() {
  constexpr float kLeastMove = 1e-10f;
  Vec3 target;
  if (centerOfMassMode == CenterOfMassMode::Parametric) {
    const VehicleFrame& f = m_vehicleFrame;
    // Position 0 is the rear axle and 1 the front: between -1.3 and 1.5, a value of 0.5 puts the
    // centre at z 0.1.
    target = {0, f.baseHeight + centerOfMassHeightOffset,
              f.rearPosition + Clamp01(centerOfMassPosition) * (f.frontPosition - f.rearPosition)};
  } else if (centerOfMassTransform) {
    target = Owner()->PointToLocal(centerOfMassTransform->Position());
  } else {
    return;
  }
  const Vec3 offset = m_rigidbody->CenterOfMass() - target;
  // Compares squares, so moves under 0.00001 metres leave the body untouched.
  if (Dot(offset, offset) >= kLeastMove) m_rigidbody->SetCenterOfMass(target);
}

void VehicleController::TuneSuspension(const Ref<WheelCollider>& collider) const {
  if (!collider->IsEnabled()) return;
  const float weight = collider->SprungMass() * -Physics::Gravity().y;
  SuspensionSpring& spring = collider->suspensionSpring;
  const float travel = collider->suspensionDistance;
  // Without travel the divisions below would be by zero, so a fixed stiff spring is used.
  if (model.springForZeroTravel && travel <= 0) {
    constexpr float kStiffSpring = 10000;  // Newtons a metre.
    spring.spring = kStiffSpring;
    spring.targetPosition = 1;
    return;
  }
  // The target is where the spring carries its load: 2943 N on 35000 N/m with 0.2 metres of travel
  // gives 0.42. A spring too weak for its load would give more than 1, hence the clamp.
  spring.targetPosition = Clamp01(weight / spring.spring / travel);
  // Raises the spring until it can bear the load within its travel: here at least 14715 N/m.
  spring.spring = std::max(spring.spring, weight / travel);
}

float VehicleController::ForceDistance(const WheelData& wheel) const {
  const float massHeight = m_rigidbody->CenterOfMass().y;
  const float wheelHeight = Owner()->PointToLocal(wheel.transform->Position()).y;
  // Adds up the height from the ground to the centre of mass at rest: 0.1 above the wheel's
  // origin, a radius of 0.3 and 0.2 metres of travel at target 0.4 give 0.1 + 0.3 + 0.12, or 0.52.
  const WheelCollider& collider = *wheel.collider;
  return massHeight - wheelHeight + collider.radius +
         collider.suspensionDistance * (1 - collider.suspensionSpring.targetPosition);
}

void VehicleController::PhysicsStep() {
  if (m_paused) {
    if (!m_singleFixedStep) return;
    m_singleFixedStep = false;
  }
  StepWheels();
}

void VehicleController::StepWheels() {
  if (!disallowRuntimeChanges && model.placeCenterOfMassEachStep) UpdateCenterOfMass();
  throttleInput = Clamp(throttleInput, -1.0f, 1.0f);
  brakeInput = Clamp01(brakeInput);
  handbrakeInput = Clamp01(handbrakeInput);

  // The count comes from the previous step and holds wheels that stood on something other than the
  // present reference. Three of four wheels must agree to change it, so one wheel on a moving
  // platform does not alter the car's measured speed.
  if (model.relativeSpeeds && m_referenceCandidateCount > m_wheelData.Count() / 2) {
    m_referenceBody = m_referenceCandidate;
  }
  const Vec3 velocity = m_rigidbody->Velocity() - (m_referenceBody ? m_referenceBody->Velocity() : kZero);
  const Vec3 forward = Owner()->Forward();
  m_speed = Dot(velocity, forward);
  // A still car has no direction of travel, so its angle is 0; otherwise the sign below tells a
  // slide to the right (positive) from one to the left.
  m_speedAngle = Length(velocity) < 1e-15f ? 0 : Angle(velocity, forward);
  if (Dot(velocity, Owner()->Right()) < 0) m_speedAngle = -m_speedAngle;
  if (computeExtendedTireData && !m_wheelData.IsEmpty()) {
    // Each wheel's even share of the weight: 1200 kg on four wheels is about 2943 N. A
    // downforceRatio of 1 means that a wheel bears just that.
    m_referenceDownforce = m_rigidbody->Mass() * Length(Physics::Gravity()) / static_cast<float>(m_wheelData.Count());
  }

  // Cleared only after the test above has used it, since UpdateLocalFrame counts anew in the loop
  // below.
  m_referenceCandidateCount = 0;
  const bool wheelsInStep = model.readWheelUpdateRate && wheelUpdateRate == UpdateRate::OnFixedUpdate &&
                            wheelPositionMode == PositionMode::Fast;
  if (wheelsInStep) ComputeSteerAngle();
  int grounded = 0;
  for (WheelData& wheel : m_wheelData) {
    if (!disallowRuntimeChanges) TuneSuspension(wheel.collider);
    if (wheelsInStep) UpdateSteering(wheel);
    // UpdateSuspension finds the hit, UpdateLocalFrame derives the velocities and the holding
    // force from it, and UpdateGroundMaterial finds the grip. ComputeTireForces needs all three,
    // so these calls cannot change places.
    UpdateSuspension(wheel);
    UpdateLocalFrame(wheel);
    UpdateGroundMaterial(wheel);
    ComputeTireForces(wheel);
    ApplyTireForces(wheel);
    UpdateWheelSleep(wheel);
    if (wheelsInStep) UpdateVisualWheel(wheel, Clock::kStep);
    if (wheel.grounded) ++grounded;
    if (computeExtendedTireData) {
      wheel.combinedTireSlip = ComputeCombinedSlip(wheel.localVelocity, wheel.tireSlip);
      wheel.downforceRatio = wheel.hit.force / m_referenceDownforce;
    }
  }
  ApplyAerodynamics(grounded);
  if (processContacts) HandleImpacts();
}

void VehicleController::ComputeSteerAngle() {
  constexpr float kSlowest = 0.1f;
  constexpr float kSpeedRange = 2.9f;
  constexpr float kLimitSpeed = 3;
  constexpr float kAssistFrom = 2;  // Degrees of slide before the wheels counter-steer.

  // Limit and assist fade in from 0.1 to 3 m/s. Near standstill and in reverse k is 0 and the
  // driver has the full angle.
  const float k = Clamp01((m_speed - kSlowest) / kSpeedRange);
  float angle = maxSteerAngle * steerInput;
  if (steeringLimit) {
    const float divisor = k * m_speed * steeringLimitRatio;
    // At 12 m/s and a ratio of 0.5 the divisor is 6, q is 0.5 and the limit 30 degrees. A zero
    // divisor gives q 1, or 90 degrees, so only maxSteerAngle binds.
    float q = divisor == 0 ? 1.0f : kLimitSpeed / divisor;
    q = std::isfinite(q) ? Clamp01(q) : 1.0f;
    // A slide wider than the limit raises it, so the driver can still steer into the slide.
    const float limit = std::min(std::max(Degrees(std::asin(q)), std::abs(m_speedAngle)), maxSteerAngle);
    angle = Clamp(angle, -limit, limit);
  }
  // A slide of 6 degrees at full k and a ratio of 0.5 adds 3 degrees towards the slide. The last
  // factor blends the help in between 2 and 3 degrees, so it does not jump.
  if (steeringAssist) angle += k * m_speedAngle * steeringAssistRatio * Clamp01(std::abs(m_speedAngle) - kAssistFrom);
  m_steerAngle = Clamp(angle, -maxSteerAngle, maxSteerAngle);
}

void VehicleController::UpdateSteering(WheelData& wheel) {
  // Steered rear wheels turn the opposite way to the front ones.
  wheel.steerAngle = !wheel.wheel.steer ? 0 : wheel.positionRatio < 0.5f ? -m_steerAngle : m_steerAngle;
  float angle = wheel.steerAngle;
  if (!disableSteerAngleCorrection) {
    const Ref<SceneObject>& t = wheel.transform;
    const Vec3 up = Owner()->Up();
    // A wheel mounted at a tilt steers about its own up. Its turned direction is laid flat on the
    // car's plane and measured from the car's nose, so the collider is given the heading that the
    // wheel really has there.
    const Vec3 turned = ProjectOnPlane(AngleAxis(angle, t->Up()) * t->Forward(), up);
    if (Length(turned) > 0) angle = SignedAngle(Owner()->Forward(), turned, up);
  }
  wheel.collider->steerAngle = angle;
}

void VehicleController::UpdateSuspension(WheelData& wheel) {
  const auto hit = wheel.collider->GroundHit();
  wheel.grounded = hit.has_value();
  wheel.origin = wheel.transform->PointToWorld(wheel.collider->center);
  if (!wheel.grounded) {
    // In the air the spring is fully extended and bears nothing.
    wheel.suspensionCompression = 0;
    wheel.downforce = 0;
    return;
  }
  wheel.hit = *hit;
  // Carries the contact point along with the body by one step of its motion.
  wheel.hit.point += m_rigidbody->Velocity() * Clock::kStep;
  const float localY = wheel.transform->PointToLocal(wheel.hit.point).y - wheel.collider->center.y;
  // Runs from 0 at full droop to 1 when fully pressed: with a radius of 0.3 and a travel of 0.2,
  // ground 0.4 below the centre gives 1 - 0.1 / 0.2, or 0.5.
  wheel.suspensionCompression = 1 - (-localY - wheel.collider->radius) / wheel.collider->suspensionDistance;
  wheel.hit.force = std::max(wheel.hit.force, 0.0f);
  wheel.downforce = wheel.hit.force;
}

void VehicleController::UpdateLocalFrame(WheelData& wheel) {
  constexpr float kLeastUp = 0.000001f;
  constexpr float kSteepSlope = 100000;

  const Vec3 up = wheel.transform->Up();
  if (!wheel.grounded) {
    // A wheel in the air gets a made-up contact at full droop, so the velocities below and the
    // visible wheel still have a point and directions to work with.
    wheel.hit.point = wheel.origin - up * (wheel.collider->suspensionDistance + wheel.collider->radius);
    wheel.hit.normal = up;
    wheel.hit.collider = nullptr;
    wheel.hit.force = 0;
    wheel.hit.forwardDirection = AngleAxis(wheel.collider->steerAngle, up) * wheel.transform->Forward();
    wheel.hit.sidewaysDirection = Cross(up, wheel.hit.forwardDirection);
  }
  Vec3 contactVelocity = m_rigidbody->PointVelocity(wheel.hit.point);
  if (wheel.hit.collider) {
    const Ref<RigidBody> other = wheel.hit.collider->AttachedBody();
    // On a moving body only the motion relative to it makes the tyre slip.
    if (other) contactVelocity -= other->PointVelocity(wheel.hit.point);
    if (other != m_referenceBody) {
      m_referenceCandidate = other;
      ++m_referenceCandidateCount;
    }
  }
  const Vec3& normal = wheel.hit.normal;
  // Takes out the motion into or away from the ground; a normal of no length would divide by zero
  // and leaves the velocity whole.
  wheel.velocity = Dot(normal, normal) < std::numeric_limits<float>::min()
                       ? contactVelocity
                       : contactVelocity - normal * Dot(contactVelocity, normal) / Dot(normal, normal);
  wheel.localVelocity = {Dot(wheel.velocity, wheel.hit.sidewaysDirection),
                         Dot(wheel.velocity, wheel.hit.forwardDirection)};
  if (!wheel.grounded) {
    wheel.localRigForce = Vec2(0);
    return;
  }
  // The holding force is 0 from 1 m/s upward and grows as the contact comes to rest.
  const float f = Clamp01((1 - Dot(wheel.velocity, wheel.velocity)) / model.rigForceStillSquared);
  Vec2 hold(0);
  if (f > 0) {
    const float c = Dot(up, normal);
    Vec3 slope = up * kSteepSlope;
    // Scales the wheel's up so that its part along the normal equals the load, then drops that
    // part. What is left lies along the ground: nothing when wheel and ground line up, about 529 N
    // for 3000 N at 10 degrees. A wheel tipped to 90 degrees or more would divide by zero or less
    // and takes the fixed value.
    if (c > kLeastUp) {
      slope = up * wheel.hit.force / c;
      slope -= normal * Dot(slope, normal);
    }
    hold = f * Vec2(Dot(slope, wheel.hit.sidewaysDirection), Dot(slope, wheel.hit.forwardDirection));
  }
  // The load as a mass: 2943 N over 9.81 is 300 kg, at most what the wheel's spring carries.
  const float load =
      wheel.hit.force < 0 ? 0 : std::min(wheel.hit.force / -Physics::Gravity().y, wheel.collider->SprungMass());
  // Half the contact's slip taken away in a step: by the wheel's share of the load, but never by more than the body
  // meets at that point, or a light and slender body (a bicycle) is turned back past straight each step.
  const Vec2 held{std::min(load, MassAt(*m_rigidbody, wheel.hit.point, wheel.hit.sidewaysDirection)),
                  std::min(load, MassAt(*m_rigidbody, wheel.hit.point, wheel.hit.forwardDirection))};
  // Works against the slip: 300 kg sliding at 0.1 m/s over a step of 0.02 seconds needs 0.5 * 300
  // * 0.1 / 0.02, or 750 N. It is a wish, which ComputeTireForces cuts down to what the tyre can
  // give.
  wheel.localRigForce = hold - 0.5f * held * wheel.localVelocity / Clock::kStep;
}

void VehicleController::UpdateGroundMaterial(WheelData& wheel) {
  if (!wheel.grounded) return;
  const auto manager = m_groundMaterialManager();
  if (!manager || !wheel.hit.collider) return;
  const zvSurfaceType type = zvSurfaceManager::GetSurfaceByMaterialAndHeight(
      wheel.hit.collider->material, wheel.hit.collider.Is<TerrainCollider>(), wheel.hit.point);
  // The material is looked up only when the surface changes or none was found yet; a wheel in the
  // air keeps its last one.
  if (type != wheel.lastSurfaceType || !wheel.groundMaterial) {
    wheel.groundMaterial = manager->GetEmitterMaterial(type);
    wheel.lastSurfaceType = type;
  }
}

float VehicleController::DriveForce(float demanded, float most) {
  const float top = m_speed >= 0 ? maxSpeedForward : maxSpeedReverse;
  const float s = std::abs(m_speed);
  const bool opposing = (demanded > 0 && m_speed < 0) || (demanded < 0 && m_speed > 0);
  if (s < top) {
    // Power fades towards top speed: at half of it, with a curve shape of 0.5, half the force is
    // left. A force against the motion is not faded, so the car can always be slowed in full.
    if (!opposing) most *= CommonTools::BiasedLerp(1 - s / top, forceCurveShape, m_forceBiasCtx);
    return Clamp(demanded, -most, most);
  }
  // Past top speed the force turns around: 10 percent over gives a tenth of the most against the
  // motion, and from twice the top speed on the whole of it. Throttle in the direction of travel
  // then adds nothing.
  const float against = Sign(m_speed) * std::max(1 - s / top, -1.0f) * most;
  return opposing ? Clamp(against + demanded, -most, most) : against;
}

void VehicleController::ComputeTireForces(WheelData& wheel) {
  constexpr float kLeastSlip = 0.1f;
  const Wheel& w = wheel.wheel;
  const float throttle = w.drive && (wheel.grounded || !model.driveOnlyOnGround) ? throttleInput : 0;
  const float sT = Sign(throttle);
  const float vx = wheel.localVelocity.x;
  const float vy = wheel.localVelocity.y;

  // When the throttle works against the motion, the wheel may slip by the ground speed as well:
  // rolling back at 3 m/s under forward throttle allows 3 m/s more.
  float P = Sign(vy) == sT ? maxDriveSlip : maxDriveSlip - vy * sT;
  float B = 0, S = 0, R = 0;
  auto useBrake = [&](BrakeMode mode, float maxSlip, float maxRatio) {
    // S caps the braking slip in metres per second, R scales it with speed. By slip the cap is a
    // fixed value; by ratio it is the ground speed itself, the slip of a locked wheel, and R holds
    // the share allowed.
    S = mode == BrakeMode::Slip ? maxSlip : std::abs(vy);
    R = mode == BrakeMode::Slip ? 1 : maxRatio;
  };
  if (w.brake && w.handbrake) {
    B = std::max(brakeInput, handbrakeInput);
    // On a wheel with both brakes the stronger input also chooses whose limits hold.
    if (handbrakeInput >= brakeInput) {
      useBrake(handbrakeMode, maxHandbrakeSlip, maxHandbrakeRatio);
    } else {
      useBrake(brakeMode, maxBrakeSlip, maxBrakeRatio);
    }
  } else if (w.brake) {
    B = brakeInput;
    useBrake(brakeMode, maxBrakeSlip, maxBrakeRatio);
  } else if (w.handbrake) {
    B = handbrakeInput;
    useBrake(handbrakeMode, maxHandbrakeSlip, maxHandbrakeRatio);
  }

  // Nets throttle against brake within -1 to 1. With a resistance of 0.05, throttle 0.8 gives 0.84
  // - 0.05, or 0.79; no pedal gives -0.05, a slight braking; full brake alone gives -1.
  const float u = std::abs(throttle) * (1 + rollingResistance) - rollingResistance - B * (1 - rollingResistance);
  float F = 0;
  if (u >= 0) {
    wheel.finalInput = sT * u;
    wheel.isBraking = false;
    const float most = GetRampBalancedValue(maxDriveForce, driveBalance, wheel.positionRatio);
    F = DriveForce(wheel.finalInput * most, most);
  } else {
    wheel.finalInput = -u;
    wheel.isBraking = true;
    F = GetRampBalancedValue(maxBrakeForce, brakeBalance, wheel.positionRatio) * -u;
  }

  if (wheel.grounded) {
    // Moves the allowed wheelspin towards 0.1 m/s, all the way at a ratio of 1.
    if (tractionControl) P += (kLeastSlip - P) * Clamp01(tractionControlRatio);
    // Helps the foot brake only, so pulling the handbrake harder can still lock the wheels.
    if (brakeAssist && brakeInput > handbrakeInput) {
      const float a = Clamp01(brakeAssistRatio);
      R += (0.1f * R - R) * a;
      S += (kLeastSlip - S) * a;
    }
    // The wheel's speed here is the one left by the previous step. Ground at 10 m/s under a rim at
    // 11 gives -1, a spinning wheel; a locked one gives the full 10.
    wheel.tireSlip = {vx, vy - wheel.angularVelocity * wheel.collider->radius};
    const auto& ground = wheel.groundMaterial;
    const float grip = ground ? ground->grip() : defaultGroundGrip;
    const float drag = ground ? ground->drag() : defaultGroundDrag;
    // The most friction that the tyre has in any direction; it is 0 without load.
    const float C = grip * GetBalancedValue(tireFriction, tireFrictionBalance, wheel.positionRatio) * wheel.downforce;
    if (C != 0) {
      // Gives the forward slip enough share for F when the tyre also slides sideways: F 1000, C
      // 4000 and a sideways slip of 2 give 0.5, and the split below then leaves about 970 N
      // forward. The slip limit caps it.
      float m = wheel.isBraking ? std::min(std::abs(F * wheel.tireSlip.x) / C, std::max(std::abs(R * vy), S))
                                : std::min(std::abs(F * wheel.tireSlip.x) / C, P);
      // A driven wheel needs some slip here, or it would get no forward grip and could not start.
      if (!wheel.isBraking && m < kLeastSlip && F != 0) m = kLeastSlip;
      if (std::abs(wheel.tireSlip.y) < m) wheel.tireSlip.y = Sign(wheel.tireSlip.y) * m;
    }
    const Vec2 n = Normalized2(wheel.tireSlip);
    // Shares C out by the direction of the slip, so the more a tyre slides one way, the less it
    // holds the other.
    wheel.rawTireForce = {std::abs(n.x) * C, std::abs(n.y) * C};
    const float sideways = SidewaysTireForceLimit(wheel);
    wheel.tireForce.x = Clamp(wheel.localRigForce.x, -sideways, sideways);
    if (wheel.isBraking) {
      const float most = std::min(wheel.rawTireForce.y, F);
      // Braking uses the force that would slow the contact, capped by brake and grip, rather than
      // F itself. It fades as the contact stops, so the brakes do not push the car backwards.
      wheel.tireForce.y = Clamp(wheel.localRigForce.y, -most, most);
    } else {
      wheel.tireForce.y = Clamp(F, -wheel.rawTireForce.y, wheel.rawTireForce.y);
    }
    // Velocity times its own length makes the drag grow with the square of the speed.
    wheel.dragForce = wheel.localVelocity * (-0.001f * drag * C * Length(wheel.localVelocity));
  } else {
    wheel.tireSlip = wheel.tireForce = wheel.dragForce = Vec2(0);
  }

  // Force that the tyre could not pass on turns into slip: 5000 N wanted, 3000 given and 4000 to
  // full slip make 0.5.
  const float e = Clamp01((std::abs(F) - std::abs(wheel.tireForce.y)) /
                          (wheel.isBraking ? brakeForceToMaxSlip : driveForceToMaxSlip));
  float sigma = 0;
  if (wheel.isBraking) {
    const float k = R * e * vy;
    sigma = k > S ? -S : -std::abs(k);
  } else {
    sigma = Sign(F) * P * e;
  }
  // The rim runs at ground speed plus slip: driving at 10 m/s with a slip of 1 gives 11 m/s,
  // divided by the radius. The next step reads this back as its slip, so it must be set last.
  wheel.angularVelocity = (sigma + vy) / wheel.collider->radius;
}

void VehicleController::ApplyTireForces(WheelData& wheel) {
  if (!wheel.grounded) return;
  if (!disallowRuntimeChanges) wheel.forceDistance = ForceDistance(wheel);
  const Vec3 point = wheel.hit.point;
  const Vec3 longitudinal = wheel.hit.forwardDirection * (wheel.tireForce.y + wheel.dragForce.y);
  const Vec3 lateral = wheel.hit.sidewaysDirection * (wheel.tireForce.x + wheel.dragForce.x);
  // Lifts the sideways push from the ground (antiRoll 0) to the height of the centre of mass (1),
  // where it no longer rolls the car.
  Vec3 sidePoint = point + wheel.transform->Up() * antiRoll * wheel.forceDistance;
  if (wheel.wheel.steer && wheel.steerAngle != 0 && Sign(wheel.steerAngle) != Sign(wheel.tireSlip.x)) {
    // Moves the push along the car to change how eagerly it turns: a wheelbase of 2.8 metres and a
    // bias of 0.6 shift it 0.28 metres forward, and 0.5 shifts nothing.
    sidePoint += wheel.transform->Forward() * (m_vehicleFrame.frontPosition - m_vehicleFrame.rearPosition) *
                 (handlingBias - 0.5f);
  }
  m_rigidbody->AddForceAtPosition(longitudinal, point);
  m_rigidbody->AddForceAtPosition(lateral, sidePoint);
  const Ref<RigidBody> other = wheel.hit.collider ? wheel.hit.collider->AttachedBody() : nullptr;
  if (other && !other->IsKinematic()) {
    // The ground body gets the opposite forces at the same points, so a car can push away a loose
    // plate that it stands on.
    other->AddForceAtPosition(-longitudinal, point);
    other->AddForceAtPosition(-lateral, sidePoint);
  }
}

void VehicleController::UpdateWheelSleep(WheelData& wheel) {
  constexpr float kAfterImpact = 0.2f;
  constexpr float kAwakeTorque = 0.00001f;
  constexpr float kHandbrakeHeld = 0.1f;
  const bool held = wheel.isBraking && wheel.rawTireForce.y >= std::abs(wheel.localRigForce.y) &&
                    wheel.rawTireForce.x >= std::abs(wheel.localRigForce.x);
  // Resting takes a slow wheel, no hard hit in the last 0.2 seconds, which leaves a struck car
  // free to move, and either brakes that can hold it or a pulled handbrake.
  const bool mayRest = Length(wheel.localVelocity) < sleepVelocity &&
                       Clock::Now() - m_lastStrongImpactTime > kAfterImpact &&
                       (held || (m_usesHandbrake && handbrakeInput > kHandbrakeHeld));
  wheel.collider->motorTorque = mayRest ? 0 : kAwakeTorque;
  // The tyre forces above only damp a sliding contact, so a steady push, however light, lets a parked car creep away.
  // At rest on its brakes the wheel's own grip holds instead, as a parked car's tyres do, up to what they can bear.
  constexpr float kParkedBrakeTorque = 10000;  // Newton metres: more than any push that the tyres' grip can bear.
  static constexpr WheelFrictionCurve kParkedGrip{
      .extremumSlip = 0.2f, .extremumValue = 1, .asymptoteSlip = 0.5f, .asymptoteValue = 0.75f, .stiffness = 1};
  const bool parked = mayRest && (wheel.isBraking || wheel.wheel.handbrake);
  // Every resting wheel gets sideways grip, but forward grip and brake torque go only to braked
  // ones, so the others can still roll.
  wheel.collider->sidewaysFriction = mayRest ? kParkedGrip : WheelFrictionCurve{};
  wheel.collider->forwardFriction = parked ? kParkedGrip : WheelFrictionCurve{};
  wheel.collider->brakeTorque = parked ? kParkedBrakeTorque : 0;
}

void VehicleController::ApplyAerodynamics(int grounded) {
  constexpr float kLeast = 0.00001f;
  const Vec3 u = m_rigidbody->Velocity();
  const float speed = Length(u);
  const Vec3 d = speed <= kLeast ? kZero : u / speed;
  const VehicleFrame& f = m_vehicleFrame;
  // Air forces act at the height of the centre of mass, between the rear axle (aeroBalance 0) and
  // the front (1).
  const Vec3 point = Owner()->PointToWorld(Vec3{
      0, m_rigidbody->CenterOfMass().y, f.rearPosition + Clamp01(aeroBalance) * (f.frontPosition - f.rearPosition)});
  // At 20 m/s a factor of 0.3 gives 400 * 0.3, or 120 N against the motion.
  m_rigidbody->AddForceAtPosition(-speed * speed * aeroDrag * d, point);
  if (grounded > 0) {
    // Scaled by how well the motion follows the nose, so a car sliding squarely sideways gets
    // none.
    m_rigidbody->AddForceAtPosition(-Dot(d, Owner()->Forward()) * speed * speed * aeroDownforce * Owner()->Up(), point);
  }
}

void VehicleController::Frame() {
  if (m_paused) {
    // After a single step the frame waits until the physics step has run, so the wheels show its
    // result.
    if (m_singleFixedStep || !m_singleUpdateStep) return;
    m_singleUpdateStep = false;
  }
  if (wheelUpdateRate == UpdateRate::Disabled) {
    // The colliders still have to steer when the visible wheels are not updated.
    ComputeSteerAngle();
    for (WheelData& wheel : m_wheelData) UpdateSteering(wheel);
  } else if (!(wheelUpdateRate == UpdateRate::OnFixedUpdate && wheelPositionMode == PositionMode::Fast)) {
    // A single step while paused moves the wheels on by one physics step, not by the frame's time.
    UpdateVisualWheels(m_paused ? Clock::kStep : Clock::Delta());
  }
  // A zero velocity only lets the drag fade, so scraping dies down once the contacts stop.
  if (processContacts) UpdateDrag(kZero, kZero, m_localDragHardness, Clock::Delta());
}

void VehicleController::UpdateVisualWheels(float deltaTime) {
  ComputeSteerAngle();
  // The guard lives to the end of this method, so it covers the casts of all the wheels below.
  const bool hideOwn =
      model.alwaysHideOwnColliders || (m_rigidbody->interpolate && wheelPositionMode == PositionMode::Accurate);
  const LayerGuard hidden = hideOwn ? HideOwnColliders() : LayerGuard(kIgnoreRaycastLayer);
  for (WheelData& wheel : m_wheelData) {
    UpdateSteering(wheel);
    UpdateVisualWheel(wheel, deltaTime);
  }
}

void VehicleController::UpdateVisualWheel(WheelData& wheel, float deltaTime) {
  constexpr float kSink = 0.05f;  // Of the radius: the tyre seems to bear some weight.
  constexpr float kCastSink = 0.95f;
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  const Wheel& w = wheel.wheel;
  if (!w.wheelTransform && !w.caliperTransform) {
    // Tyre marks and dust read these points, so they are filled in even for a wheel with no
    // graphics.
    wheel.rayHitPoint = wheel.hit.point;
    wheel.rayHitNormal = wheel.hit.normal;
    return;
  }
  if (!wheel.collider->IsEnabled() || !wheel.transform->IsActive()) {
    if (w.wheelTransform) w.wheelTransform->SetActive(false);
    if (w.caliperTransform) w.caliperTransform->SetActive(false);
    return;
  }
  const float spin = wheel.angularVelocity * deltaTime * (invertVisualWheelSpinDirection ? -1 : 1);
  // The second remainder brings backward turns into range as well: -0.1 becomes about 6.18.
  wheel.angularPosition = std::fmod(std::fmod(wheel.angularPosition + spin, kTurn) + kTurn, kTurn);
  if (model.spinVisualWheelsOnly) return SpinVisualWheel(wheel, deltaTime);

  const WheelCollider& collider = *wheel.collider;
  const Vec3 up = wheel.transform->Up();
  // How far below its origin the wheel is drawn: a travel of 0.2 half compressed and a radius of
  // 0.3 give 0.1 + 0.015, or 0.115.
  const float fast = collider.suspensionDistance * (1 - wheel.suspensionCompression) + kSink * collider.radius;
  float drop = fast;
  if (wheelPositionMode == PositionMode::Fast) {
    wheel.rayHitPoint = wheel.hit.point;
    wheel.rayHitNormal = wheel.hit.normal;
  } else {
    const LayerMask ground =
        Named(sGroundLayers, {"Terrain", "Building", "BuildingDetailed", "BuildingNoCamera", "MovableLarge",
                              "MovableMedium", "Mechanics", "RagdollDeactivated", "Ragdoll", "MovableSmall"});
    const LayerMask alwaysCast = Named(sAlwaysCastLayers, {"RagdollDeactivated", "Ragdoll", "MovableSmall"});
    const auto hit =
        CastRay(wheel.origin, -up, collider.suspensionDistance + collider.radius, ground, QueryTriggers::Ignore);
    if (!hit) {
      // With no ground in reach the wheel hangs at full droop.
      drop = collider.suspensionDistance + kSink * collider.radius;
    } else {
      const int layer = hit->collider->Owner()->Layer();
      // Ground that the wheel does not physically touch must not lift the drawn wheel, so the
      // suspension's drop is kept. The listed small or limp things are the exception and count
      // anyway.
      if (!Physics::LayersCollide(wheel.transform->Layer(), layer) && !alwaysCast.Contains(layer)) {
        wheel.rayHitPoint = wheel.hit.point;
        wheel.rayHitNormal = wheel.hit.normal;
      } else {
        wheel.rayHitPoint = hit->point;
        wheel.rayHitNormal = hit->normal;
        // Agrees with the suspension's way: a hit at 0.4 with a radius of 0.3 gives 0.4 - 0.285,
        // again 0.115.
        drop = hit->distance - kCastSink * collider.radius;
      }
    }
  }
  const Vec3 position = wheel.origin - up * drop;
  const Quat rotation = wheel.transform->Rotation();
  if (w.caliperTransform) {
    w.caliperTransform->SetActive(true);
    // The caliper steers with the wheel but does not spin.
    w.caliperTransform->SetPose(position, rotation * FromEuler(0, wheel.steerAngle, 0));
  }
  if (w.wheelTransform) {
    w.wheelTransform->SetActive(true);
    if (wheel.isWheelChildOfCaliper) {
      w.wheelTransform->SetLocalRotation(FromEuler(Degrees(wheel.angularPosition), 0, 0));
    } else {
      w.wheelTransform->SetPose(position, rotation * FromEuler(Degrees(wheel.angularPosition), wheel.steerAngle, 0));
    }
  }
}

void VehicleController::SpinVisualWheel(WheelData& wheel, float /*deltaTime*/) {
  const Wheel& w = wheel.wheel;
  const WheelCollider& collider = *wheel.collider;
  const auto hit = CastRay(wheel.origin, -wheel.transform->Up(), collider.suspensionDistance + collider.radius,
                           ~LayerMask::Only(kIgnoreRaycastLayer), QueryTriggers::Default);
  if (hit && Physics::LayersCollide(wheel.transform->Layer(), hit->collider->Owner()->Layer())) {
    wheel.rayHitPoint = hit->point;
    wheel.rayHitNormal = hit->normal;
  } else {
    wheel.rayHitPoint = wheel.hit.point;
    wheel.rayHitNormal = wheel.hit.normal;
  }
  if (w.caliperTransform) w.caliperTransform->SetActive(true);
  if (w.wheelTransform) {
    w.wheelTransform->SetActive(true);
    // Only the rotation is set here and the place is left alone. A steered wheel takes its
    // steering from the caliper, if it has one.
    const Ref<SceneObject> turnedBy = w.steer && w.caliperTransform ? w.caliperTransform : wheel.transform;
    w.wheelTransform->SetRotation(turnedBy->Rotation() * FromEuler(Degrees(wheel.angularPosition), 0, 0));
  }
}

void VehicleController::CollisionBegan(const Collision& collision) {
  constexpr float kStrongImpact = 4;
  // Noted even when contacts are not processed, because UpdateWheelSleep depends on it.
  if (Length(collision.relativeVelocity) > kStrongImpact) m_lastStrongImpactTime = Clock::Now();
  if (processContacts && model.readContacts) ProcessCollision(collision, true);
}

void VehicleController::CollisionStayed(const Collision& collision) {
  if (processContacts && model.readContacts) ProcessCollision(collision, false);
}

void VehicleController::ProcessCollision(const Collision& collision, bool forceImpact) {
  int impacts = 0, drags = 0, impactHardness = 0, dragHardness = 0;
  Vec3 impactPoint{0}, impactVelocity{0}, dragPoint{0}, dragVelocity{0};
  const auto manager = m_groundMaterialManager();
  const Ref<RigidBody> other = collision.collider ? collision.collider->AttachedBody() : nullptr;
  for (const ContactPoint& contact : collision.contacts) {
    if (manager && collision.collider) {
      const zvSurfaceType type = zvSurfaceManager::GetSurfaceByMaterialAndHeight(
          collision.collider->material, collision.collider.Is<TerrainCollider>(), contact.point);
      // Neighbouring contacts are mostly on one surface, so the material is fetched again only
      // when the type changes.
      if (type != m_lastImpactedMaterial || !m_impactedGroundMaterial) {
        m_impactedGroundMaterial = manager->GetEmitterMaterial(type);
        m_lastImpactedMaterial = type;
      }
    }
    // Hard ground counts 1, other ground -1 and unknown 0, so the sign of a sum tells which kind
    // prevailed.
    const int hardness = !m_impactedGroundMaterial                                         ? 0
                         : m_impactedGroundMaterial->surfaceType() == GroundFirmness::Hard ? 1
                                                                                           : -1;
    Vec3 v = m_rigidbody->PointVelocity(contact.point);
    if (other) v -= other->PointVelocity(contact.point);
    const float n = Dot(v, contact.normal);
    const float least = impactMinSpeed * impactMinSpeed;
    // n is negative when the surfaces close in. Closing faster than the threshold is an impact, as
    // is a new collision at enough speed; little motion along the normal is a scrape, and parting
    // faster than the threshold is neither.
    if (n < -impactThreeshold || (forceImpact && Dot(collision.relativeVelocity, collision.relativeVelocity) > least)) {
      ++impacts;
      impactPoint += contact.point;
      impactVelocity += collision.relativeVelocity;
      impactHardness += hardness;
    } else if (n < impactThreeshold) {
      ++drags;
      dragPoint += contact.point;
      dragVelocity += v;
      dragHardness += hardness;
    }
  }
  if (impacts > 0) {
    const float count = static_cast<float>(impacts);
    ++m_sumImpactCount;
    // Kept in the car's own space, because the car moves on before the report; each collision
    // counts once, however many contacts it has.
    m_sumImpactPosition += Owner()->PointToLocal(impactPoint / count);
    m_sumImpactVelocity += Owner()->DirectionToLocal(impactVelocity / count);
    m_sumImpactHardness += impactHardness;
  }
  if (drags > 0) {
    const float count = static_cast<float>(drags);
    UpdateDrag(Owner()->PointToLocal(dragPoint / count), Owner()->DirectionToLocal(dragVelocity / count), dragHardness,
               Clock::kStep);
  }
}

void VehicleController::UpdateDrag(const Vec3& position, const Vec3& velocity, int hardness, float deltaTime) {
  constexpr float kLeastSquared = 0.001f;
  constexpr float kPositionRate = 10;
  constexpr float kVelocityRate = 20;
  constexpr float kDecayRate = 10;
  if (Dot(velocity, velocity) > kLeastSquared) {
    // The clamp keeps a long frame from overshooting: 0.02 seconds move the position by a fifth of
    // the way, and anything from 0.1 seconds on takes it all the way.
    m_localDragPosition = Lerp(m_localDragPosition, position, Clamp01(kPositionRate * deltaTime));
    m_localDragVelocity = Lerp(m_localDragVelocity, velocity, Clamp01(kVelocityRate * deltaTime));
    m_localDragHardness = hardness;
  } else {
    // Only the velocity fades; place and hardness stay, so a fading scrape still sounds from where
    // it was.
    m_localDragVelocity = Lerp(m_localDragVelocity, kZero, Clamp01(kDecayRate * deltaTime));
  }
}

void VehicleController::HandleImpacts() {
  // Until the interval has passed the sums keep gathering, so knocks in between are merged into
  // the next report and not lost.
  if (Clock::Now() - m_lastImpactTime < impactInterval || m_sumImpactCount < 1) return;
  const float count = static_cast<float>(m_sumImpactCount);
  // The means replace the sums while the listeners run, which is where they read them; the reset
  // follows after that.
  m_sumImpactPosition /= count;
  m_sumImpactVelocity /= count;
  if (onImpact.HasSubscribers()) {
    *sCurrent = this;
    onImpact();
    *sCurrent = nullptr;
  }
  m_sumImpactCount = 0;
  m_sumImpactPosition = m_sumImpactVelocity = kZero;
  m_sumImpactHardness = 0;
  // Shifting the stored time varies the next gap: an interval of 0.2 with a random share of 0.4
  // moves it by up to 0.08 seconds either way.
  m_lastImpactTime = Clock::Now() + impactInterval * RandomRange(-impactIntervalRandom, impactIntervalRandom);
}

}  // namespace game
