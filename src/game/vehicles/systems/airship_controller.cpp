/*
 * Turns the pilot's input into forces on a blimp's body, and works its gondola door. UpdatePhysics
 * is one ordered pass: it stores the input, moves the smoothed engineSpeed, derives wash, thrust,
 * braking and torque, then ends in TiltFans, which reads the ascendInput stored moments before.
 * Freeze and UnFreeze gate that pass through the body's kinematic flag. The door shares nothing
 * with it: CloseDoor and ReleaseDoor set flags that its own PhysicsStep reads.
 */
#include "game/vehicles/systems/airship_controller.h"

#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/flow_zone.h"
#include "game/mechanics/physics/lift_cluster.h"
#include "game/vehicles/seats/aircraft_seat_avatar_controllers.h"
#include "game/vehicles/systems/flying_vehicle.h"

namespace game {

ZV_DESCRIBE(zvAirshipController, "zvVehicles") {
  ZV_FIELDS(parentBody, clusterForceEngine, levitatingVehicle, thrusters, leftFlow, rightFlow, leftFan, rightFan);
  ZV_FIELDS(steerInput, throttleInput, ascendInput, brakeInput, engineSpeed);
  ZV_FIELDS_IN(kFactors, fullPower);
  ZV_FIELDS_IN(kForces, throttlePower, steerPower, ascendPower);
  ZV_FIELDS(myFwd, leftRot, rightRot, isLocked);
  ZV_OPERATIONS(Freeze, UnFreeze, SetMinimumLevel, ResetVehicle);
}
ZV_DESCRIBE(zvBlimpDoor, "zvVehicles") {
  ZV_FIELDS(rb, cj, maxAngle, isClosing, isClosed, closeTime, torqueV, closeLow, openLow, useHigh, closeHigh, openHigh);
  ZV_OPERATIONS(CloseDoor, ReleaseDoor);
}

namespace {

constexpr float kIdleFlow = 10;          ///< Power of each fan's wash with nothing asked of them.
constexpr float kEngineResponse = 0.1f;  ///< Share of the engine's gap closed each step.
constexpr float kDriftBrake = 0.8f;      ///< Per second, of the speed across the thrust line.
constexpr float kYawDamping = 0.9f;      ///< Per second, of the turn.
constexpr float kSteerTurn = 0.5f;       ///< Per second squared, at full steer.
constexpr float kFanTurn = 5;            ///< Degrees a step.
constexpr float kTiny = 1e-5f;

// A vector too short to have a direction stays zero, so a hull at rest gives no division by zero
// further on.
Vec3 NormalizedOrZero(const Vec3& value) { return Length(value) > kTiny ? Normalized(value) : kZero; }

}  // namespace

void zvAirshipController::Started() {
  if (!clusterForceEngine) clusterForceEngine = GetInChildren<zvClusterForceEngine>();
  if (leftFlow) leftFlow->power = kIdleFlow;
  if (rightFlow) rightFlow->power = kIdleFlow;
}

void zvAirshipController::UpdatePhysics(const zvBlimpInput& input) {
  // Returning here leaves engineSpeed as it was, so an unfrozen ship picks up from the engine
  // speed it was parked with.
  if (!parentBody || parentBody->IsKinematic()) return;
  const float s = input.steer;
  const float t = input.throttle;
  const float a = input.ascend;
  const float k = input.brake;
  // Stored negated; the steering torque below multiplies by a negative factor, so the two signs
  // cancel.
  steerInput = -s;
  throttleInput = t;
  ascendInput = a;
  brakeInput = k;

  // Braking pulls the engine toward astern, half as hard at speed ahead.
  const float b = engineSpeed <= 0 ? 0.5f : 1 - 0.5f * engineSpeed;
  // Full throttle from rest gives 0.1, then 0.19, nearing 1. Full brake alone settles at -0.5,
  // since the pull stays 0.5 once the speed is at or below zero.
  engineSpeed += (t - b * k - engineSpeed) * kEngineResponse;

  const float flow = (std::abs(s) + std::abs(a) + std::abs(engineSpeed)) * fullPower;
  // Steer shares the wash between the sides. With full steer of 1, nothing else and fullPower 70,
  // flow is 70: left gets 10 and right 80.
  if (leftFlow) leftFlow->power = (0.5f - 0.5f * s) * flow + kIdleFlow;
  if (rightFlow) rightFlow->power = (0.5f + 0.5f * s) * flow + kIdleFlow;

  if (clusterForceEngine) clusterForceEngine->UpdateElevationForce(a);

  const Ref<SceneObject> hull = parentBody->Owner();
  const Vec3 thrust = hull->Forward() * engineSpeed;

  // It slides only along its thrust line: everything across it is braked.
  Vec3 line = NormalizedOrZero(thrust);
  // Flattening after normalising leaves the line shorter than one on a pitched hull, which is why
  // the projection divides by its squared length.
  line.y = 0;
  const Vec3 velocity = parentBody->Velocity();
  const Vec3 drift(velocity.x, 0, velocity.z);
  const float lineSquared = Dot(line, line);
  // With the engine stopped the line is zero; the guard avoids dividing by it, and then all
  // horizontal drift counts as across.
  const Vec3 along = lineSquared < std::numeric_limits<float>::min() ? kZero : line * (Dot(drift, line) / lineSquared);
  parentBody->AddForce(NormalizedOrZero(along - drift) * Length(drift) * kDriftBrake, ForceMode::Acceleration);

  parentBody->AddForce(thrust * throttlePower, ForceMode::Impulse);
  parentBody->AddTorque({0, -kYawDamping * parentBody->AngularVelocity().y, 0}, ForceMode::Acceleration);
  // The controller's own up, the cross of its forward and right.
  parentBody->AddTorque(Owner()->Up() * (steerInput * -kSteerTurn), ForceMode::Acceleration);
  TiltFans(thrust);
}

void zvAirshipController::TiltFans(const Vec3& thrust) {
  const Vec3 aim = NormalizedOrZero(thrust + kUp * ascendInput);
  const Quat hull = parentBody->Owner()->Rotation();
  // The fans are set in local space, so the hull's rotation is taken out of the world aim. With no
  // thrust and no climb there is no direction to look along, and the fans return to rest.
  const Quat target = aim == kZero ? kIdentity : Inverse(hull) * LookRotation(aim, hull * kUp);
  for (const Ref<SceneObject>& fan : {leftFan, rightFan}) {
    // At 5 degrees a call, a quarter turn takes 18 steps.
    if (fan) fan->SetLocalRotation(RotateTowards(fan->LocalRotation(), target, kFanTurn));
  }
}

float zvAirshipController::GetCurrentY() { return clusterForceEngine ? clusterForceEngine->currentHeight : 0; }

Vec3 zvAirshipController::GetLocation() {
  const Ref<RigidBody> target = clusterForceEngine ? clusterForceEngine->targetBody : nullptr;
  return target ? target->Position() : Owner()->Position();
}

void zvAirshipController::Freeze() {
  if (parentBody) parentBody->SetKinematic(true);
}

void zvAirshipController::UnFreeze() {
  if (parentBody) parentBody->SetKinematic(false);
}

void zvAirshipController::SetMinimumLevel(float level) {
  if (clusterForceEngine) clusterForceEngine->minimumLevel = level;
}

// The door.

void zvBlimpDoor::Started() {
  if (!rb) rb = Get<RigidBody>();
  if (!cj) cj = Get<ConfigurableJoint>();
  if (cj) maxAngle = cj->lowAngularXLimit;
}

void zvBlimpDoor::CloseDoor() {
  closeTime = Clock::Now();
  isClosing = true;
  isClosed = false;
  // The limit gives the closing torque something to push against; ReleaseDoor leaves it in place.
  if (cj) cj->angularXMotion = JointMotion::Limited;
}

void zvBlimpDoor::ReleaseDoor() {
  isClosing = false;
  isClosed = false;
}

void zvBlimpDoor::PhysicsStep() {
  if (isClosing && !isClosed && rb) rb->AddRelativeTorque(torqueV, ForceMode::Acceleration);
}

}  // namespace game
