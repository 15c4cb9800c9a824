/*
 * Steers and drives a hull by pushing its rigid body once per physics step. SetSteering and
 * SetThrottle only store what is wanted; PhysicsStep moves rudders and engines toward it, pushes
 * at each engine under water, then adds drag and turning scaled by Wetness. All knowledge of water
 * comes through WaterAt.
 */
#include "engine/physics/ship_controller.h"

#include <algorithm>
#include <limits>

#include "engine/content/number_ranges.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/physics/rigid_body.h"

namespace engine {

ZV_DESCRIBE(ShipEngine, "") {
  ZV_FIELDS_IN(kOffsets, position);
  ZV_FIELDS_IN(kForces, maxThrust);
  ZV_FIELDS_IN(kShares, reverseThrust);
  ZV_FIELDS_IN(kRates, responseRate);
  ZV_FIELDS(currentThrust, isSubmerged);
}

ZV_DESCRIBE(ShipRudder, "") {
  ZV_FIELDS_IN(kRates, turnRate);
  ZV_FIELDS(AnglePercent);
}

ZV_DESCRIBE(ShipController, "") {
  ZV_FIELDS(body, engines, rudders);
  ZV_FIELDS_IN(kLengths, keelDepth, wetDepth);
  ZV_FIELDS_IN(kRates, forwardDrag, sidewaysDrag, yawDrag);
  ZV_FIELDS_IN(kFactors, turnPower);
}

namespace {

/// Moves `value` toward `target` by at most `step`.
float Toward(float value, float target, float step) { return value + std::clamp(target - value, -step, step); }

}  // namespace

void ShipController::SetSteering(float steering) { _steering = std::clamp(steering, -1.0f, 1.0f); }

void ShipController::SetThrottle(float throttle) { _throttle = std::clamp(throttle, -1.0f, 1.0f); }

float ShipController::Speed() const {
  if (!body) return 0;
  return Dot(body->Velocity(), Owner()->Forward());
}

float ShipController::WaterAt(const Vec3& position) const {
  // Minus infinity lies below every point, so without a callback all engines count as dry and
  // Wetness is 0.
  return waterHeight ? waterHeight(position) : -std::numeric_limits<float>::infinity();
}

float ShipController::Wetness() const {
  const Vec3 origin = Owner()->Position();
  const Vec3 keel = origin - Owner()->Up() * keelDepth;
  const float depth = WaterAt(keel) - keel.y;
  // Avoids dividing by zero: without a depth to fade over, the keel is either dry or fully held.
  // Otherwise a keel 0.05 under with a `wetDepth` of 0.1 gives 0.5.
  if (wetDepth <= 0) return depth > 0 ? 1.0f : 0.0f;
  return std::clamp(depth / wetDepth, 0.0f, 1.0f);
}

void ShipController::Started() {
  if (!body) body = Get<RigidBody>();
}

void ShipController::PhysicsStep() {
  const float step = Clock::kStep;
  for (ShipRudder& rudder : rudders) {
    // At a `turnRate` of 2, going from centre to full lock takes half a second. This runs before
    // the checks on the body, so rudders and engines respond even without one.
    rudder.AnglePercent = Toward(rudder.AnglePercent, _steering, rudder.turnRate * step);
  }
  for (ShipEngine& engine : engines) {
    engine.currentThrust = Toward(engine.currentThrust, _throttle, engine.responseRate * step);
  }
  if (!body || body->IsKinematic()) return;

  const Ref<SceneObject> hull = Owner();
  const Vec3 forward = hull->Forward();
  for (ShipEngine& engine : engines) {
    const Vec3 at = hull->PointToWorld(engine.position);
    // Tested at the engine's own place, apart from Wetness, so one engine can be dry while another
    // pushes.
    engine.isSubmerged = WaterAt(at) > at.y;
    if (!engine.isSubmerged) continue;
    // Full astern with a `reverseThrust` of 0.5 gives -1 × 0.5, half of `maxThrust` backwards.
    const float share = engine.currentThrust >= 0 ? engine.currentThrust : engine.currentThrust * engine.reverseThrust;
    body->AddForceAtPosition(forward * (share * engine.maxThrust), at);
  }

  const float wet = Wetness();
  if (wet <= 0) return;
  const Vec3 velocity = body->Velocity();
  const Vec3 right = hull->Right();
  const Vec3 up = hull->Up();
  const float ahead = Dot(velocity, forward);
  const float across = Dot(velocity, right);
  // Drag as a change of speed, so that it holds the same for any mass, and never more than the speed itself.
  const float keepAhead = std::min(1.0f, forwardDrag * wet * step);
  const float keepAcross = std::min(1.0f, sidewaysDrag * wet * step);
  // Only the parts along and across the hull are slowed; speed along its up axis is left alone.
  body->AddForce(-(forward * (ahead * keepAhead) + right * (across * keepAcross)), ForceMode::VelocityChange);

  float rudder = 0;
  for (const ShipRudder& each : rudders) rudder += each.AnglePercent;
  const float yawRate = Dot(body->AngularVelocity(), up);
  // Moving astern makes `ahead` negative and so reverses the turn. One rudder at full lock, 10
  // metres per second and a `turnPower` of 0.12 give 1.2 radians per second squared when fully
  // wet.
  const float turning = rudder * ahead * turnPower * wet;
  // Divided by the step because the torque acts as an acceleration over one step. The cap at 1
  // lets damping cancel the yaw but not reverse it.
  const float damping = std::min(1.0f, yawDrag * wet * step) * yawRate / step;
  body->AddTorque(up * (turning - damping), ForceMode::Acceleration);
}

}  // namespace engine
