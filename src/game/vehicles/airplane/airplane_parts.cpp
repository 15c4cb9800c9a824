/*
 * Runs the working parts of the airplane: tank, propeller, engine, control surfaces, wheels and
 * ground effect. One call for an engine's force also sets its revs, spins its propeller and drains
 * its tank, and an empty tank shuts the engine off. Surfaces take their wanted angle from the
 * input in one call and turn their graphic toward it in their own frame update. Wheels pass brake
 * and steering on to their collider and copy its pose to the graphic. The ground effect and the
 * hovering body add force to their own rigid body in the physics step.
 */
#include "game/vehicles/airplane/airplane_parts.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "game/vehicles/airplane/airplane_input.h"

namespace game {
namespace {

constexpr float kSecondsPerHour = 3600;
constexpr float kGroundProbe = 10000;  ///< Metres that a look for the ground reaches down.

}  // namespace

ZV_DESCRIBE(PM_Airplane_Fuel, "Pelmora") {
  ZV_FIELDS(fuelCapacity, fuelBurnRate, onFuelFull, currentFuel, normalizeFuel);
  ZV_OPERATIONS(ResetFuel, AddFuel);
}
ZV_DESCRIBE(PM_Airplane_Propeller, "Pelmora") {
  ZV_FIELDS(minRotationRPM, minQuadRPMs, minTextureSwap, mainProp, blurredProp, blurRenderer, blurLevel1, blurLevel2,
            onPropellerSpin, smoke);
  ZV_OPERATIONS(BreakPropeller);
}
ZV_DESCRIBE(PM_Airplane_Engine, "Pelmora") {
  ZV_FIELDS_IN(kForces, maxForce);
  ZV_FIELDS(maxRPM);
  ZV_FIELDS_IN(kRates, shutOffSpeed);
  ZV_FIELDS(powerCurve, propeller, isShutOff, fuel);
}
ZV_DESCRIBE(PM_Airplane_ControlSurface, "Pelmora") {
  ZV_FIELDS(type);
  ZV_FIELDS_IN(kAngles, maxAngle);
  ZV_FIELDS(axis, controlSurfaceGraphic);
  ZV_FIELDS_IN(kRates, smoothSpeed);
  ZV_FIELDS(flaps);
}
ZV_DESCRIBE(PM_Airplane_Wheel, "Pelmora") {
  ZV_FIELDS(wheelGraphic, isBraking);
  ZV_FIELDS_IN(kForces, brakePower);
  ZV_FIELDS(isSteering);
  ZV_FIELDS_IN(kAngles, steerAngle);
  ZV_FIELDS_IN(kRates, steerSmoothSpeed);
  ZV_FIELDS(WheelCol);
}
ZV_DESCRIBE(PM_Airplane_GroundEffect, "Pelmora") {
  ZV_FIELDS_IN(kLengths, maxGroundDistance);
  ZV_FIELDS_IN(kForces, liftForce);
  ZV_FIELDS_IN(kSpeeds, maxSpeed);
}
ZV_DESCRIBE(PM_Airplane_Collisions, "Pelmora") {}
ZV_DESCRIBE(PM_Airplane_EngineCutoff, "Pelmora") {
  ZV_FIELDS(onEngineCutoff);
  ZV_OPERATIONS(HandleEngineCutoff);
}
ZV_DESCRIBE(PM_Rigidbody_Examples, "Pelmora") { ZV_FIELDS(rb); }

// Looks straight down and leaves out `self`, so the ray can't stop at the airplane's own
// colliders. Only the first hit counts: if something not tagged as ground lies in between, the
// result is none, even with ground beneath it.
std::optional<float> GroundBelow(const Vec3& from, const Ref<RigidBody>& self) {
  const std::optional<RayHit> hit =
      CastRay(from, -kUp, kGroundProbe, kDefaultQueryLayers, QueryTriggers::Ignore, LeaveOut{.body = self});
  if (!hit || !hit->collider || hit->collider->Owner()->Tag() != "ground") return std::nullopt;
  return hit->distance;
}

// The tank.

void PM_Airplane_Fuel::ResetFuel() {
  currentFuel = fuelCapacity;
  normalizeFuel = fuelCapacity > 0 ? 1 : 0;
}

bool PM_Airplane_Fuel::Drain(float power) {
  // The burn rate is per hour at full power. A rate of 10 at half power uses 5 units in an hour.
  currentFuel = Clamp(currentFuel - Clock::Delta() * fuelBurnRate * power / kSecondsPerHour, 0, fuelCapacity);
  normalizeFuel = fuelCapacity > 0 ? currentFuel / fuelCapacity : 0;
  // A tank without capacity reports empty on its first drain, which shuts off the engine that uses
  // it.
  return currentFuel <= 0;
}

void PM_Airplane_Fuel::UpdateFuel(float power) { Drain(power); }

void PM_Airplane_Fuel::AddFuel(float amount) {
  currentFuel = Clamp(currentFuel + amount, 0, fuelCapacity);
  normalizeFuel = fuelCapacity > 0 ? currentFuel / fuelCapacity : 0;
  // Raised by each call that ends with a full tank, including one made when it was full already.
  if (currentFuel >= fuelCapacity) onFuelFull();
}

// The propeller.

void PM_Airplane_Propeller::Created() {
  // Starts with the solid blades shown. `HandleSwapping` uses both objects unchecked, so its
  // callers must make sure that both are set.
  if (mainProp && blurredProp) HandleSwapping(0);
  if (smoke) smoke->Stop();
}

void PM_Airplane_Propeller::HandlePropeller(float rpm) {
  if (_broken) return;
  // Revolutions per minute times 360 over 60 is degrees per second: 600 rpm is 3600. The added
  // minimum keeps the blades turning at zero revs, and the same number caps the turn of one call.
  const float turn = Clamp((rpm * 360 / 60 + minRotationRPM) * Clock::Delta(), 0, minRotationRPM);
  Owner()->Rotate(kForward * turn);
  if (mainProp && blurredProp) HandleSwapping(rpm);
  if (rpm > minQuadRPMs) onPropellerSpin(turn);
}

void PM_Airplane_Propeller::HandleSwapping(float rpm) {
  // Exactly at the threshold the solid blades still show. Above it the blurred disc takes over,
  // and its material changes again above `minTextureSwap`.
  const bool fast = rpm > minQuadRPMs;
  mainProp->SetActive(!fast);
  blurredProp->SetActive(fast);
  if (fast && blurRenderer && blurLevel1 && blurLevel2) {
    blurRenderer->SetSharedMaterial(rpm > minTextureSwap ? blurLevel2 : blurLevel1);
  }
}

void PM_Airplane_Propeller::BreakPropeller() {
  if (mainProp) mainProp->SetActive(false);
  if (blurredProp) blurredProp->SetActive(false);
  // The flag is tested before it is set, so breaking an already broken propeller doesn't start the
  // smoke again. From then on `HandlePropeller` returns at once.
  if (!_broken && smoke) smoke->Play();
  _broken = true;
}

// The engine.

void PM_Airplane_Engine::Created() {
  if (!fuel) {
    fuel = Get<PM_Airplane_Fuel>();
    if (fuel) fuel->InitFuel();
  }
}

// Not a plain query: each call burns fuel for the current time step and turns the propeller, so an
// extra call in a step would cost fuel and revs would run down faster after a shut-off.
Vec3 PM_Airplane_Engine::CalculateForce(float throttle) {
  float power = 0;
  if (!isShutOff) {
    power = powerCurve.Evaluate(Clamp01(throttle));
    // Remembered so that a shut-off engine winds down from its last power instead of stopping
    // dead.
    lastThrottleValue = power;
  } else {
    // At a `shutOffSpeed` of 2 the value falls from 1 to 0 in half a second.
    lastThrottleValue = Clamp01(lastThrottleValue - Clock::Delta() * shutOffSpeed);
    power = powerCurve.Evaluate(lastThrottleValue);
  }
  currentRPM = power * maxRPM;
  if (propeller) propeller->HandlePropeller(currentRPM);
  // Comes after the power is worked out, so the call that empties the tank still returns its full
  // force and the shut-off shows from the next call.
  HandleFuel(power);
  return Owner()->Forward() * power * maxForce;
}

void PM_Airplane_Engine::HandleFuel(float power) {
  // Only ever sets the flag; adding fuel doesn't clear it.
  if (fuel && fuel->Drain(power)) isShutOff = true;
}

// The surfaces.

void PM_Airplane_ControlSurface::HandleControlSurface(const PM_BaseAirplane_Input& input) {
  float control = 0;
  switch (type) {
    case ControlSurfaceType::Rudder: control = input.yaw; break;
    case ControlSurfaceType::Elevator: control = input.pitch; break;
    // The flaps give a count of steps where the other controls give -1..1, so for a flap
    // `maxAngle` is the angle per step: two steps at 15 make 30 degrees.
    case ControlSurfaceType::Flap: control = static_cast<float>(input.flaps); break;
    case ControlSurfaceType::Aileron: control = input.roll; break;
  }
  wantedAngle = control * maxAngle;
}

void PM_Airplane_ControlSurface::Frame() {
  if (!controlSurfaceGraphic) return;
  // `HandleControlSurface` only stores the angle; the visible turn happens here, eased over
  // several frames.
  const Quat wanted = FromEuler(axis * wantedAngle);
  controlSurfaceGraphic->SetLocalRotation(
      Slerp(controlSurfaceGraphic->LocalRotation(), wanted, Clock::Delta() * smoothSpeed));
}

// The wheels.

void PM_Airplane_Wheel::Created() {
  if (!WheelCol) WheelCol = Get<WheelCollider>();
}

void PM_Airplane_Wheel::InitWheel() {
  // The same torque that `HandleWheel` puts back when the brake is let go.
  if (WheelCol) WheelCol->motorTorque = kRestlessTorque;
}

void PM_Airplane_Wheel::HandleWheel(const PM_BaseAirplane_Input& input) {
  if (!WheelCol) return;
  worldPos = WheelCol->HubPosition();
  worldRot = WheelCol->HubRotation();
  if (wheelGraphic) wheelGraphic->SetPose(worldPos, worldRot);
  if (isBraking) {
    if (input.brake > 0.1f) {
      // Braking builds up slowly: a step of 0.02 seconds closes 2% of the gap to the wanted
      // torque. At an input of 0.1 or less it drops to zero at once, and the next braking builds
      // up from nothing.
      finalBrakeForce = Lerp(finalBrakeForce, input.brake * brakePower, Clamp01(Clock::Delta()));
      WheelCol->brakeTorque = finalBrakeForce;
    } else {
      finalBrakeForce = 0;
      WheelCol->brakeTorque = 0;
      WheelCol->motorTorque = kRestlessTorque;
    }
  }
  if (isSteering) {
    // The sign is flipped, so positive yaw steers the wheel to a negative angle.
    finalSteerAngle = Lerp(finalSteerAngle, -input.yaw * steerAngle, Clamp01(Clock::Delta() * steerSmoothSpeed));
    WheelCol->steerAngle = finalSteerAngle;
  }
  isGrounded = WheelCol->IsGrounded();
}

// The ground effect.

void PM_Airplane_GroundEffect::Created() { rb = Get<RigidBody>(); }

void PM_Airplane_GroundEffect::PhysicsStep() {
  if (rb) HandleGroundEffect();
}

void PM_Airplane_GroundEffect::HandleGroundEffect() {
  const std::optional<float> below = GroundBelow(Owner()->Position(), rb);
  if (!below || *below >= maxGroundDistance) return;
  // Without a top speed to compare with, the effect is at full strength even at rest.
  const float speed = maxSpeed > 0 ? Clamp01(Length(rb->Velocity()) / maxSpeed) : 1;
  // The push grows in a straight line as the ground comes nearer. With a reach of 3, a height of
  // 1, a `liftForce` of 100 and half of `maxSpeed`, it is 100 * 2 * 0.5 = 100 newtons.
  rb->AddForce(kUp * liftForce * (maxGroundDistance - *below) * speed);
}

// The record of hits.

void PM_Airplane_Collisions::CollisionBegan(const Collision& collision) {
  for (const ContactPoint& contact : collision.contacts) {
    // Both lists grow together, so a point and its normal share an index.
    hitPoints.Add(contact.point);
    hitNormals.Add(contact.normal);
  }
}

// The cut-off.

void PM_Airplane_EngineCutoff::Frame() {
  // Reacts to the press and not to the key being held, so one press cuts off once.
  if (Input::Keyboard().Get(cutoffKey).WasPressed()) HandleEngineCutoff();
}

// The hovering body.

void PM_Rigidbody_Examples::Created() {
  if (!rb) rb = Get<RigidBody>();
}

void PM_Rigidbody_Examples::PhysicsStep() {
  // Equals the body's weight but points along its own up, so it cancels gravity only while the
  // body is level; tilted, it also pushes sideways.
  if (rb) rb->AddForce(Owner()->Up() * rb->Mass() * Length(Physics::Gravity()));
}

}  // namespace game
