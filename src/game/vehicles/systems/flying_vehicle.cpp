/*
 * Flies vehicles by pushing a rigid body toward a target height and twisting it toward a wanted up
 * direction. HoldHeight and StabilizeUpright are the shared laws; the flying base and the
 * levitating vehicle each feed them their own settings. The drone adds stick flight: ProcessInput
 * fills the input record, PhysicsStep checks the rotors, and Fly turns the record into throttle,
 * lean and drive. Fly must run before the base physics, because it sets the flightActive and
 * stabilizationNormal that the base step then uses.
 */
#include "game/vehicles/systems/flying_vehicle.h"

#include "engine/physics/rigid_body.h"
#include "game/environment/water/water_manager.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/vehicles/aircraft/rotor_zones.h"

namespace game {

ZV_DESCRIBE(zvFlyingVehicle, "zvVehicles") {
  ZV_FIELDS(currentHeight, targetLevitationHeight, threshold, ascendForce, velocityRemovalFactor, stabilize, stability,
            stablizationSpeed, stabilizationNormal, risePower, fallFactor, flightActive, inited);
  ZV_OPERATIONS(Freeze, UnFreeze, Crash, SetTargetLevetationHeight);
}
ZV_DESCRIBE(zvDroneController, "zvVehicles") {}
ZV_DESCRIBE(zvFantomController, "zvVehicles") {}
ZV_DESCRIBE(zvHelicopterController, "zvVehicles") {}
ZV_DESCRIBE(zvFantomDroneVehicle, "zvVehicles") {
  ZV_FIELDS(yawPower, heavePower, heaveSpeed, heaveFallOff, fullPower, maximumTilt, groundSpeedFactor, engineSwaySpeed,
            enginesurgeSpeed, rotors, isSpinning, isCrashed);
}
ZV_DESCRIBE(zvLevitatingVehicle, "zvVehicles") {
  ZV_FIELDS(targetLevitationHeight, currentHeight, threshold, ascendForce, risePower, fallFactor, velocityRemovalFactor,
            stabilize, stability, stablizationSpeed, stabilizationNormal, targetBody, levitationEnabled);
  ZV_OPERATIONS(Ascend, SetTargetLevetationHeight);
}

namespace {

// The level part of `v`.
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

// The laws that the flying, levitating and balance vehicles share.

float HoldHeight(RigidBody& body, float targetHeight, float threshold, float ascendForce, float velocityRemovalFactor) {
  const float height = body.Position().y;
  // The push grows with the gap and levels off one threshold away, so threshold must not be 0.
  // With a target of 10, a threshold of 2 and a height of 9, below is 0.5: half of ascendForce
  // goes up, and vertical speed is cut by half of velocityRemovalFactor. Above the target the pull
  // is downward and nothing is cut.
  const float below = Clamp((targetHeight - height) / threshold, -1, 1);
  const float removal = below >= 0 ? (1 - below) * velocityRemovalFactor : 0;
  const Vec3 velocity = body.Velocity();
  body.AddForce(kUp * (below * ascendForce) - Vec3(0, velocity.y * removal, 0), ForceMode::VelocityChange);
  return height;
}

void StabilizeUpright(RigidBody& body, const Vec3& up, const Vec3& normal, float stability, float speed) {
  constexpr float kDegreesPerRadian = 57.29578f;
  const Vec3 spin = body.AngularVelocity();
  // Looks ahead to where the present spin will have carried the up vector, so the torque eases off
  // before the body arrives and damps the swing. A spin of 1 radian a second with stability 0.3
  // and speed 2 looks 8.6 degrees ahead. The speed must not be 0.
  const Vec3 predicted = AngleAxis(Length(spin) * kDegreesPerRadian * stability / speed, spin) * up;
  body.AddTorque(Cross(predicted, normal) * (speed * speed), ForceMode::Acceleration);
}

Ref<RigidBody> FindTargetBody(SceneObject& object) {
  const Ref<RigidBody> own = object.Get<RigidBody>();
  return own ? own : object.GetInChildren<RigidBody>();
}

// Flying input.

void zvFlyingInput::Reset() { surge = heave = sway = roll = pitch = yaw = 0; }

// Flying vehicle.

zvFlyingInput& zvFlyingVehicle::input() {
  if (!_input) _input.emplace().Reset();
  return *_input;
}

Ref<RigidBody> zvFlyingVehicle::targetBody() {
  // A found body is kept; while there is none, each call searches again.
  if (!_targetBody) _targetBody = FindTargetBody(*Owner());
  return _targetBody;
}

void zvFlyingVehicle::Started() { Init(); }

void zvFlyingVehicle::Init() {
  // The hold aims this far above where the vehicle starts.
  constexpr float kStartingLift = 2;
  // Later calls leave the height target and the up direction alone, so calling Init again can't
  // disturb a flight.
  if (std::exchange(inited, true)) return;
  stabilizationNormal = kUp;
  currentHeight = GetCurrentY();
  targetLevitationHeight = currentHeight + kStartingLift;
}

void zvFlyingVehicle::ProcessInput(const Ref<zvPlayer>& /*player*/) {}

void zvFlyingVehicle::ProcessPhysics() {
  // The upright torque below works even while the height hold is off.
  if (flightActive) UpdateFlightForces();
  const Ref<RigidBody> body = targetBody();
  if (stabilize && body) StabilizeUpright(*body, Owner()->Up(), stabilizationNormal, stability, stablizationSpeed);
}

void zvFlyingVehicle::UpdateWaterLevel() {
  // The lift out of water, in body masses, at a metre's depth or more.
  constexpr float kLift = 1.5f;
  const Ref<RigidBody> body = targetBody();
  if (!body) return;
  const float height = body->Position().y;
  const float level = zvWaterManager::GetWaterLevelAtPosition(body->Position());
  if (level <= height) return;
  // The hold is off while the body is under water, so it doesn't add to the lift. The impulse is
  // scaled by mass, so heavy and light bodies gain the same speed: 0.6 m/s a call at 0.4 m deep,
  // and 1.5 m/s from 1 m down.
  flightActive = false;
  body->AddForce(kUp * (body->Mass() * kLift * std::min(level - height, 1.0f)), ForceMode::Impulse);
}

// With target and height equal, the hold stops climbing or sinking and settles where the vehicle
// is now.
void zvFlyingVehicle::SetTargetLevetationHeight() { currentHeight = targetLevitationHeight = GetCurrentY(); }

void zvFlyingVehicle::UpdateFlightForces() {
  const Ref<RigidBody> body = targetBody();
  if (!body) return;
  currentHeight = HoldHeight(*body, targetLevitationHeight, threshold, ascendForce, velocityRemovalFactor);
}

float zvFlyingVehicle::GetCurrentY() {
  const Ref<RigidBody> body = targetBody();
  return body ? body->Owner()->Position().y : Owner()->Position().y;
}

Vec3 zvFlyingVehicle::GetLocation() {
  const Ref<RigidBody> body = targetBody();
  return body ? body->Owner()->Position() : Owner()->Position();
}

void zvFlyingVehicle::Freeze() {
  if (const Ref<RigidBody> body = targetBody()) body->SetKinematic(true);
}

void zvFlyingVehicle::UnFreeze() {
  if (const Ref<RigidBody> body = targetBody()) body->SetKinematic(false);
}

void zvFlyingVehicle::Crash() {}

void zvFlyingVehicle::SetMinimumLevel(float /*level*/) {}

// Fantom drone.

float zvFantomDroneVehicle::ExpoVal(float value) {
  constexpr float kSteepness = 10;
  // Small inputs stay small and the ends keep full strength: 1 gives 1, 0.9 gives 0.5, and 0 gives
  // about 0.001. Negative values mirror this.
  return value >= 0 ? std::exp2((value - 1) * kSteepness) : -std::exp2((-1 - value) * kSteepness);
}

void zvFantomDroneVehicle::ProcessInput(const Ref<zvPlayer>& player) {
  if (isCrashed || !player) return;
  const zvPlayerActions& actions = *player->Actions;
  zvFlyingInput& record = input();
  record.surge = actions.DroneSurge.Value();
  record.heave = actions.DroneHeave.Value();
  // The first touch of the heave stick starts the rotors, and they keep turning after it is let
  // go, until Crash stops them.
  if (record.heave != 0) isSpinning = true;
  record.sway = actions.DroneSway.Value();
  record.pitch = actions.DronePitch.Value();
  record.yaw = actions.DroneYaw.Value();
  record.roll = actions.DroneRoll.Value();
}

void zvFantomDroneVehicle::Crash() {
  isSpinning = false;
  isCrashed = true;
  // ProcessInput ignores a crashed drone, so the cleared record is not filled again by the sticks.
  input().Reset();
}

void zvFantomDroneVehicle::PhysicsStep() {
  if (isCrashed) return;
  const bool rotorBroken =
      rotors.IndexWhere([](const Ref<zvDroneRotor>& rotor) { return rotor && rotor->broken; }) >= 0;
  // One broken rotor is enough. From this step on the physics is skipped, so the drone gets
  // neither lift nor upright torque and falls as a plain body.
  if (rotorBroken) {
    Crash();
    return;
  }
  ProcessPhysics();
}

void zvFantomDroneVehicle::ProcessPhysics() {
  // Degrees per second of a rotor at full throttle, in turns of 360 degrees.
  constexpr float kRotorTurns = 133;
  // This uses the throttle left by the previous step, since Fly changes heaveSpeed further down. A
  // throttle of 0.5 gives 23,940 degrees a second.
  const float rate = isSpinning ? heaveSpeed * 360 * kRotorTurns : 0;
  for (const Ref<zvDroneRotor>& rotor : rotors) {
    if (rotor) rotor->UpdateRotor(rate, input());
  }
  const Ref<RigidBody> body = targetBody();
  if (isSpinning && body && !body->IsKinematic()) Fly(body);
  Base::ProcessPhysics();
}

void zvFantomDroneVehicle::Fly(const Ref<RigidBody>& body) {
  constexpr float kDamping = 0.9f;            // Per second, of the yaw spin, the drift and the vertical speed.
  constexpr float kSwayDecay = 0.2f;          // Share a step.
  constexpr float kExtraTiltPerSpeed = 0.2f;  // Degrees of extra tilt for each metre per second flown ahead.
  constexpr float kMostExtraTilt = 20;        // Degrees.
  constexpr float kUprightTilt = 5;           // Degrees within which the drone counts as level.
  constexpr float kMostLean = 2;
  constexpr float kThrottleStep = 0.1f;
  constexpr float kIdleThrottle = 0.05f;
  constexpr float kLeanThrottle = 0.6f;
  constexpr float kLeanBase = 0.9f;
  const zvFlyingInput& record = input();
  const SceneObject& object = *body->Owner();
  const Vec3 forward = object.Forward();
  const Vec3 right = object.Right();
  const Vec3 up = object.Up();
  const Vec3 velocity = body->Velocity();
  // A centred heave stick hands the height to the hold; a moved one takes it back.
  flightActive = record.heave == 0;

  const Vec3 yawAxis = Normalized(Cross(forward, right));
  // Just the part of the spin about the yaw axis is damped here; pitch and roll are left to the
  // upright torque.
  body->AddTorque(Project(body->AngularVelocity(), -yawAxis) * -kDamping, ForceMode::Acceleration);
  body->AddTorque(Cross(forward, right) * (record.yaw * yawPower), ForceMode::Acceleration);
  engineSwaySpeed += (0 - engineSwaySpeed) * kSwayDecay;

  // At 15 m/s and full surge this adds 3 degrees. The lower clamp means that a negative surge adds
  // none.
  const float extraTilt = Clamp(Length(Flat(velocity)) * record.surge * kExtraTiltPerSpeed, 0, kMostExtraTilt);
  // Crossing with world up removes the vertical part, so the sticks steer in the level plane even
  // while the drone leans.
  const Vec3 tilt = Cross(-forward, kUp) * record.sway + Cross(right, kUp) * record.surge;
  const float stick = Length(tilt);
  const Vec3 direction = stick > kTinyLength ? tilt / stick : kZero;
  // The stick sets an attitude, not a turning rate: with 3 extra degrees and a maximumTilt of 30,
  // half stick asks for a lean of 16.5 degrees. The base step then twists the drone toward it, and
  // a centred stick brings it level.
  stabilizationNormal = AngleAxis(-((extraTilt + maximumTilt) * stick), Cross(direction, kUp)) * kUp;

  const float angle = Angle(up, kUp);
  // Full heave raises the throttle by 0.1 a step, so idle reaches full in ten steps. Without
  // upward heave it also loses heaveFallOff each step, down to idle.
  heaveSpeed += record.heave * kThrottleStep;
  if (record.heave <= 0 && heaveSpeed > 0) heaveSpeed -= heaveFallOff;
  heaveSpeed = Clamp(heaveSpeed, kIdleThrottle, 1);

  Vec3 lean = kZero;
  float leanDrive = 0;
  if (angle > kUprightTilt) {
    // The cross product is a level axis at right angles to the lean; a quarter turn about world up
    // lays it along the lean.
    lean = AngleAxis(90, kUp) * Cross(kUp, up);
    // Drive grows with the angle past 5 degrees: with a full tilt of 35, a lean of 20 gives 15/30,
    // or 0.5. The full tilt must not equal 5.
    leanDrive = Clamp((angle - kUprightTilt) / (extraTilt + maximumTilt - kUprightTilt), 0, kMostLean);
  }
  const Vec3 flatVelocity = Flat(velocity);
  // The level velocity is split so that the brake below acts on drift across the lean and spares
  // motion along it. The brake's strength follows the whole level speed.
  const Vec3 along = Project(flatVelocity, Flat(lean));
  body->AddForce(Normalized(along - flatVelocity) * (Length(flatVelocity) * kDamping), ForceMode::Acceleration);
  body->AddForce(Vec3(0, -kDamping * velocity.y, 0), ForceMode::Acceleration);

  // Throttle strengthens the drive, by 0.93 at idle and 1.5 at full.
  leanDrive *= heaveSpeed * kLeanThrottle + kLeanBase;
  // Lift points along world up and shrinks with the lean, to half at 60 degrees. The lean moves
  // the drone sideways just through the separate drive along the stick's direction.
  body->AddForce(fullPower * (heavePower * Dot(up, kUp) * heaveSpeed * kUp + leanDrive * groundSpeedFactor * direction),
                 ForceMode::VelocityChange);
  // This must follow the choice of flightActive above, so that water can still switch the hold off
  // for this step.
  UpdateWaterLevel();
  // While the stick moves the drone, the target follows its height, so on release the hold takes
  // over there instead of pulling back to an old height.
  if (record.heave != 0) SetTargetLevetationHeight();
}

// Levitating vehicle.

void zvLevitatingVehicle::Started() {
  constexpr float kStartingLift = 2;
  stabilizationNormal = kUp;
  // A body that is already set is kept; the search is a fallback.
  if (!targetBody) targetBody = FindTargetBody(*Owner());
  currentHeight = targetBody ? targetBody->Position().y : Owner()->Position().y;
  targetLevitationHeight = currentHeight + kStartingLift;
}

void zvLevitatingVehicle::PhysicsStep() {
  if (!targetBody) return;
  if (levitationEnabled) UpdateLevitationForces();
  if (stabilize) StabilizeUpright(*targetBody, Owner()->Up(), stabilizationNormal, stability, stablizationSpeed);
}

void zvLevitatingVehicle::Ascend(float value) {
  float rise = risePower * value;
  if (rise < 0) rise *= fallFactor;
  // The target stays within one threshold of the last height read, beyond which HoldHeight pushes
  // no harder. With risePower 4, fallFactor 0.5 and threshold 1, a value of -1 asks for 2 m down
  // and gets 1 m.
  targetLevitationHeight = Clamp(currentHeight + rise, currentHeight - threshold, currentHeight + threshold);
}

void zvLevitatingVehicle::SetTargetLevetationHeight() {
  if (!targetBody) return;
  currentHeight = targetLevitationHeight = targetBody->Position().y;
}

void zvLevitatingVehicle::UpdateLevitationForces() {
  if (!targetBody) return;
  currentHeight = HoldHeight(*targetBody, targetLevitationHeight, threshold, ascendForce, velocityRemovalFactor);
}

}  // namespace game
