/*
 * Flies a helicopter from one call per physics step. The throttle drives a lagging engine, the
 * engine's speed turns both rotors, and the main rotor's speed sets a power factor that scales
 * lift, tilt and yaw. The order matters: lift computes `nRPMfactor` before cyclic and pedals read
 * it, while the tilt and the travel multiplier are measured late and serve the next step's cyclic.
 */
#include "game/vehicles/systems/helicopter_system.h"

#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/environment/water/water_manager.h"
#include "game/vehicles/aircraft/rotor_zones.h"
#include "game/vehicles/seats/aircraft_seat_avatar_controllers.h"
#include "game/vehicles/systems/floor_dust.h"

namespace game {

ZV_DESCRIBE(zvHeliEngine, "zvVehicles") {
  ZV_FIELDS(maxHP, maxRPM);
  ZV_FIELDS_IN(kRates, powerDelay);
  ZV_FIELDS(powerCurve);
}

ZV_DESCRIBE(zvHelicopterSystem, "zvVehicles") {
  ZV_FIELDS(mainRotor, tailRotor, engine, floorDust, body, audioPlayer);
  ZV_FIELDS(maxLiftForce, tailForce, cyclicForce, autoLevelForce);
  ZV_FIELDS_IN(kTurningSpeeds, maxDps);
  ZV_FIELDS_IN(kForces, minCyclic, maxCyclic, cyclicForceMultiplier);
  ZV_FIELDS(checkFloor, groundHeight, waterHeight, flatFwd, flatRight, forwardDot, rightDot, passed, lastAdd,
            nRPMfactor);
  ZV_OPERATIONS(ResetVehicle);
}

namespace {

constexpr float kFullRPMs = 500;      ///< Rotor turns a minute at which the lift is whole.
constexpr float kLowFlight = 5;       ///< Metres above ground or water below which the travel push is weaker.
constexpr float kProbeRadius = 1;     ///< Metres, of the sphere cast down for the ground.
constexpr float kProbeReach = 30;     ///< Metres that the sphere goes down.
constexpr float kFarProbe = 10000;    ///< Metres, of the ray that looks further.
constexpr float kFlatEnough = 1e-5f;  ///< A flattened axis shorter than this has no direction.

Vec3 Flattened(const Vec3& axis) {
  const Vec3 flat(axis.x, 0, axis.z);
  return Length(flat) > kFlatEnough ? Normalized(flat) : kZero;
}

}  // namespace

void zvHeliEngine::UpdateEngine(float throttle) {
  // With a step of 0.02 s and `powerDelay` 2 this is 0.04, so a full throttle from rest adds 108
  // of 2700 turns in the first step. The clamp stops a long step from overshooting.
  const float t = Clamp01(Clock::Delta() * powerDelay);
  currentHP += (powerCurve.Evaluate(throttle) * maxHP - currentHP) * t;
  currentRPM += (maxRPM * throttle - currentRPM) * t;
}

Ref<RigidBody> zvHelicopterSystem::GetBody() {
  if (!body) body = Get<RigidBody>();
  return body;
}

void zvHelicopterSystem::UpdatePhysics(zvHeliInput& input) {
  const Ref<RigidBody> rigidBody = GetBody();
  if (!rigidBody) return;
  if (engine) engine->UpdateEngine(input.throttle);
  const float rpm = engine ? engine->CurrentRPM() : 0;
  // Turns a minute become degrees a second, times 6. The default cap of 3000 is reached at 500
  // engine turns, so above that the rotors get no faster.
  const float rate = Clamp(rpm * 360 / 60, 0.0f, maxDps);
  if (mainRotor) mainRotor->UpdateRotor(rate, input);
  if (tailRotor) tailRotor->UpdateRotor(rate, input);

  const float now = Clock::Now();
  // Makes the forces weaker on short steps: 1/120 s gives 0.5, while 0.02 s gives 1.2, cut to 1.
  // The cut also keeps the first step, or one after a long pause, from kicking.
  passed = Clamp01((now - lastAdd) * 60);
  lastAdd = now;
  const bool mainIntact = mainRotor && !mainRotor->broken;
  const bool tailIntact = tailRotor && !tailRotor->broken;
  if (mainIntact) {
    HandleLift(rigidBody, input);
    HandleCyclic(rigidBody, input);
  }
  // Overwrites the pilot's pedals in the caller's own struct, so the body turns steadily while the
  // rotor has power.
  if (tailRotor && tailRotor->broken) input.yaw = 0.5f;
  HandlePedals(rigidBody, input);
  if (mainIntact && tailIntact) {
    MeasureTilt();
    AutoLevel(rigidBody);
  }
  ProbeBelow();
}

void zvHelicopterSystem::HandleLift(const Ref<RigidBody>& rigidBody, const zvHeliInput& input) {
  const float share = mainRotor->currentRPMs / kFullRPMs;
  const float n = share * share;
  // At full rotor speed, `passed` 1 and gravity 9.81, full collective accelerates by about 109.8
  // along the rotor axis. The cube makes low settings gentle: an upright hover needs a collective
  // of about 0.45.
  const float lift = (maxLiftForce * passed + Length(Physics::Gravity())) * rigidBody->Mass() * n * input.collective *
                     input.collective * input.collective;
  rigidBody->AddForce(Owner()->Up() * lift, ForceMode::Force);
  nRPMfactor = n;
}

void zvHelicopterSystem::HandleCyclic(const Ref<RigidBody>& rigidBody, const zvHeliInput& input) {
  const float a = cyclicForce * passed * nRPMfactor;
  rigidBody->AddRelativeTorque(kForward * (-a * input.roll), ForceMode::Acceleration);
  rigidBody->AddRelativeTorque(kRight * (a * input.pitch), ForceMode::Acceleration);
  Vec3 lean = flatFwd * forwardDot + flatRight * rightDot;
  if (Length(lean) > 1) lean = Normalized(lean);
  // A force, unlike the torques above, so a heavier body travels more slowly. With a power factor
  // of 1, a tilt of 30 degrees gives 0.5 * 2 * 25000 = 25000 newtons high up.
  rigidBody->AddForce(lean * a * cyclicForceMultiplier, ForceMode::Force);
}

void zvHelicopterSystem::HandlePedals(const Ref<RigidBody>& rigidBody, const zvHeliInput& input) {
  rigidBody->AddTorque(kUp * (tailForce * passed * nRPMfactor * input.yaw), ForceMode::Acceleration);
}

void zvHelicopterSystem::MeasureTilt() {
  const Ref<SceneObject> self = Owner();
  flatFwd = Flattened(self->Forward());
  flatRight = Flattened(self->Right());
  // The sine of the tilt: positive when the body's up leans ahead, and likewise to the right
  // below. An axis pointing straight up or down flattens to zero and so reads as no tilt.
  forwardDot = Dot(self->Up(), flatFwd);
  rightDot = Dot(self->Up(), flatRight);
}

void zvHelicopterSystem::AutoLevel(const Ref<RigidBody>& rigidBody) {
  // Doesn't depend on rotor power. Tilted 30 degrees ahead, the defaults give 2 * 0.5 = 1 radian
  // per second squared back.
  const float a = autoLevelForce * passed;
  rigidBody->AddRelativeTorque(kRight * (-forwardDot * a), ForceMode::Acceleration);
  rigidBody->AddRelativeTorque(kForward * (rightDot * a), ForceMode::Acceleration);
}

void zvHelicopterSystem::ProbeBelow() {
  const Vec3 p = Owner()->Position();
  waterHeight = p.y - zvWaterManager::GetWaterLevelAtPosition(p);
  groundHeight = kInfinity;
  Vec3 normal = kUp;
  const Vec3 from = p + kUp;
  std::optional<RayHit> hit = CastSphere(from, kProbeRadius, kDown, kProbeReach, checkFloor);
  // Looks further only when the sphere finds nothing; if this misses too, the height stays
  // infinite and counts as high.
  if (!hit) hit = CastRay(from, kDown, kFarProbe, checkFloor);
  if (hit) {
    groundHeight = hit->distance;
    normal = hit->normal;
  }
  // Both heights must exceed the limit: 12 metres over a seabed but 3 over the water still gives
  // `minCyclic`.
  cyclicForceMultiplier = waterHeight > kLowFlight && groundHeight > kLowFlight ? maxCyclic : minCyclic;
  if (!floorDust) return;
  const bool mainBroken = !mainRotor || mainRotor->broken;
  const float rate = mainBroken || !engine ? 0 : engine->CurrentRPM() * 360 / 60;
  floorDust->UpdatePhysics(rate, groundHeight, waterHeight, normal);
}

}  // namespace game
