/*
 * Flies an airplane by putting forces and torques on its rigid body. Created copies the preset,
 * sets the mass and hands the body and the input to the characteristics. HandlePhysics then runs
 * the engines, the characteristics, the control surfaces, the wheels and the altitude in turn. The
 * characteristics work out the forward speed first, because lift, drag and control efficiency read
 * it, and lift leaves the angleOfAttack that the closing alignment needs. Whether the airplane is
 * grounded is decided apart from this, by a repeating check.
 */
#include "game/vehicles/airplane/airplane_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicles/airplane/airplane_input.h"

namespace game {
namespace {

constexpr float kStillSpeed = 1e-5f;       ///< Metres per second below which the airplane has no direction of flight.
constexpr float kAlignSpeed = 1;           ///< Metres per second above which the velocity follows the nose.
constexpr float kGroundCheckInterval = 1;  ///< Seconds.

/// The angle in degrees between `axis` and its level projection.
float AngleToLevel(const Vec3& axis) {
  const Vec3 flat{axis.x, 0, axis.z};
  // An axis that points straight up or down has no level projection to measure against, so it
  // counts as 90 degrees.
  if (Length(flat) <= kStillSpeed) return 90;
  return Angle(axis, flat);
}

}  // namespace

ZV_DESCRIBE(PM_Airplane_Preset, "Pelmora") {
  describe.LoadedFrom("data");
  ZV_FIELDS_IN(kOffsets, cogPosition);
  ZV_FIELDS(airplaneWeight, maxMPH, rbLerpSpeed);
  ZV_FIELDS_IN(kForces, maxLiftPower);
  ZV_FIELDS(liftCurve, dragFactor, flapDragFactor);
  ZV_FIELDS_IN(kForces, pitchSpeed, rollSpeed, yawSpeed);
}
ZV_DESCRIBE(PM_Airplane_Characteristics, "Pelmora") {
  ZV_FIELDS(maxMPH);
  ZV_FIELDS_IN(kRates, rbLerpSpeed);
  ZV_FIELDS_IN(kForces, maxLiftPower);
  ZV_FIELDS(liftCurve);
  ZV_FIELDS_IN(kForces, flapLiftPower);
  ZV_FIELDS(dragFactor, flapDragFactor);
  ZV_FIELDS_IN(kForces, pitchSpeed, rollSpeed, yawSpeed);
  ZV_FIELDS(controlSurfaceEfficiency);
}
ZV_DESCRIBE(PM_BaseRigidbody_Controller, "Pelmora") { ZV_FIELDS(rb, aSource); }
ZV_DESCRIBE(PM_Airplane_Controller, "Pelmora") {
  ZV_FIELDS(airplanePreset, input, charactistics, centerOfGravity, airplaneWeight, engines, wheels, controlSurfaces);
  ZV_OPERATIONS(CheckGrounded);
}

// The characteristics.

void PM_Airplane_Characteristics::InitCharacteristics(const Ref<RigidBody>& body,
                                                      const Ref<PM_BaseAirplane_Input>& airplaneInput) {
  rb = body;
  input = airplaneInput;
  // Taken before CalculateDrag starts to overwrite the body's drag. Initialising again in flight
  // would take the altered values as the base.
  startDrag = rb->Drag();
  startAngularDrag = rb->AngularDrag();
  maxMPS = maxMPH / kMpsToMph;
}

void PM_Airplane_Characteristics::UpdateCharacteristics() {
  if (!rb) return;
  CalculateForwardSpeed();
  CalculateLift();
  CalculateDrag();
  HandleControlSurfaceEfficiency();
  HandleYaw();
  HandlePitch();
  HandleRoll();
  HandleBanking();
  HandleRigidbodyTransform();
}

void PM_Airplane_Characteristics::CalculateForwardSpeed() {
  // Movement against the nose counts as no speed, which also puts the curves at their zero point.
  forwardSpeed = std::max(0.0f, Dot(rb->Velocity(), Owner()->Forward()));
  mph = forwardSpeed * kMpsToMph;
  // A maxMPH of 0 would divide by zero. With 110, a speed of 55 gives 0.5, and anything over 110
  // stays at 1.
  normalizeMPH = maxMPH == 0 ? 0 : Clamp01(mph / maxMPH);
}

void PM_Airplane_Characteristics::CalculateLift() {
  const Vec3 velocity = rb->Velocity();
  const Vec3 direction = Length(velocity) < kStillSpeed ? Vec3(0) : Normalized(velocity);
  const float alignment = Dot(direction, Owner()->Forward());
  // A share from 0 to 1, not an angle: 1 when the airplane moves along its nose, 0.25 at 60
  // degrees off it, and 0 when it slips sideways or stands still.
  angleOfAttack = alignment * alignment;
  const float flapShare = input ? input->NormalizedFlaps() : 0;
  // The flaps' part does not depend on the speed, but the whole sum is scaled by angleOfAttack
  // below, so a standing airplane gets no lift from either part.
  const float lift = liftCurve.Evaluate(normalizeMPH) * maxLiftPower + flapLiftPower * flapShare;
  rb->AddForce(Owner()->Up() * lift * angleOfAttack);
}

void PM_Airplane_Characteristics::CalculateDrag() {
  const float flaps = input ? static_cast<float>(input->flaps) : 0;
  // Built from the starting drag each time, so nothing accumulates. Drag takes the flap setting as
  // it is, whereas lift takes its normalized share.
  rb->SetDrag(startDrag + forwardSpeed * dragFactor + flapDragFactor * flaps);
  // The angular drag is zero at no forward speed and grows in proportion to it.
  rb->SetAngularDrag(forwardSpeed * startAngularDrag);
}

void PM_Airplane_Characteristics::HandleControlSurfaceEfficiency() {
  csEfficiencyValue = controlSurfaceEfficiency.Evaluate(normalizeMPH);
}

void PM_Airplane_Characteristics::HandleYaw() {
  if (!input) return;
  rb->AddTorque(Owner()->Up() * input->yaw * yawSpeed * csEfficiencyValue);
}

void PM_Airplane_Characteristics::HandlePitch() {
  // Worked out before the test for an input, so the angle stays current without one. It has no
  // sign: nose up and nose down by 20 degrees both read 20.
  pitchAngle = AngleToLevel(Owner()->Forward());
  if (!input) return;
  rb->AddTorque(Owner()->Right() * input->pitch * pitchSpeed * csEfficiencyValue);
}

void PM_Airplane_Characteristics::HandleRoll() {
  const Vec3 right = Owner()->Right();
  const Vec3 flat{right.x, 0, right.z};
  rollAngle = AngleToLevel(right);
  // AngleToLevel gives no sign. The cross product of the wing axis and its level projection points
  // along the nose or against it, depending on which wing is low, and so tells the two banks
  // apart.
  if (Dot(Cross(right, flat), Owner()->Forward()) < 0) rollAngle = -rollAngle;
  if (!input) return;
  rb->AddTorque(Owner()->Forward() * (-input->roll * rollSpeed) * csEfficiencyValue);
}

void PM_Airplane_Characteristics::HandleBanking() {
  // Maps -90 to 90 degrees onto -1 to 1: a roll of 45 gives 135 / 180 = 0.75, then 0.5, and level
  // wings give 0. The torque turns the airplane by its bank even when there is no input.
  const float bank = Clamp01((rollAngle + 90) / 180) * 2 - 1;
  rb->AddTorque(Owner()->Up() * rollSpeed * bank);
}

void PM_Airplane_Characteristics::HandleRigidbodyTransform() {
  // At a crawl the direction of the velocity means little, and following it would twist a parked
  // airplane about.
  if (Length(rb->Velocity()) <= kAlignSpeed) return;
  const Vec3 wanted = Owner()->Forward() * forwardSpeed;
  // The blend grows with speed and with how well the airplane flies along its nose. At 50 metres a
  // second, an angleOfAttack of 1, a step of 0.02 seconds and an rbLerpSpeed of 0.01, one
  // hundredth of the difference goes in this step.
  const Vec3 velocity =
      Lerp(rb->Velocity(), wanted, Clamp01(forwardSpeed * angleOfAttack * Clock::Delta() * rbLerpSpeed));
  rb->SetVelocity(velocity);
  if (Length(velocity) <= kStillSpeed) return;
  // The airplane's own up is passed in, so turning the nose towards the flight path does not level
  // the wings.
  const Quat heading = LookRotation(Normalized(velocity), Owner()->Up());
  rb->SetRotation(Slerp(rb->Rotation(), heading, Clock::Delta() * rbLerpSpeed));
}

// The controller.

void PM_BaseRigidbody_Controller::Created() {
  rb = Get<RigidBody>();
  aSource = Get<AudioSource>();
  if (aSource) aSource->playOnEnable = false;
}

void PM_Airplane_Controller::GetPresetInfo() {
  if (!airplanePreset) return;
  airplaneWeight = airplanePreset->airplaneWeight;
  if (centerOfGravity) centerOfGravity->SetLocalPosition(airplanePreset->cogPosition);
  if (!charactistics) return;
  // The flapLiftPower and controlSurfaceEfficiency are not part of the preset, so they keep the
  // component's own values.
  charactistics->dragFactor = airplanePreset->dragFactor;
  charactistics->flapDragFactor = airplanePreset->flapDragFactor;
  charactistics->liftCurve = airplanePreset->liftCurve;
  charactistics->maxLiftPower = airplanePreset->maxLiftPower;
  charactistics->maxMPH = airplanePreset->maxMPH;
  charactistics->yawSpeed = airplanePreset->yawSpeed;
  charactistics->pitchSpeed = airplanePreset->pitchSpeed;
  charactistics->rollSpeed = airplanePreset->rollSpeed;
  charactistics->rbLerpSpeed = airplanePreset->rbLerpSpeed;
}

void PM_Airplane_Controller::Created() {
  // Must come before the rest: the mass is set from airplaneWeight, and InitCharacteristics
  // derives maxMPS from maxMPH.
  GetPresetInfo();
  // The base finds the rigid body that the next lines set up.
  Base::Created();
  if (rb) {
    // The weight is in pounds: 800 becomes about 363 kilograms.
    rb->SetMass(airplaneWeight * kPoundsToKilos);
    if (centerOfGravity) rb->SetCenterOfMass(centerOfGravity->LocalPosition());
    charactistics = Get<PM_Airplane_Characteristics>();
    if (charactistics) charactistics->InitCharacteristics(rb, input);
  }
  for (const Ref<PM_Airplane_Wheel>& wheel : wheels) {
    if (wheel) wheel->InitWheel();
  }
  // Assumed until the first check, which comes one interval later.
  isGrounded = true;
  CallRepeatedly("CheckGrounded", kGroundCheckInterval, kGroundCheckInterval);
}

void PM_Airplane_Controller::HandlePhysics() {
  // The engine, surface and wheel steps use the input without testing it, so this test guards them
  // all. Without an input the altitude is not refreshed either.
  if (!input) return;
  HandleEngines();
  HandleCharacteristics();
  HandleControlSurfaces();
  HandleWheel();
  HandleAltitude();
}

void PM_Airplane_Controller::HandleEngines() {
  for (const Ref<PM_Airplane_Engine>& engine : engines) {
    if (engine) rb->AddForce(engine->CalculateForce(input->stickyThrottle));
  }
}

void PM_Airplane_Controller::HandleCharacteristics() {
  if (charactistics) charactistics->UpdateCharacteristics();
}

void PM_Airplane_Controller::HandleControlSurfaces() {
  for (const Ref<PM_Airplane_ControlSurface>& surface : controlSurfaces) {
    if (surface) surface->HandleControlSurface(*input);
  }
}

void PM_Airplane_Controller::HandleWheel() {
  for (const Ref<PM_Airplane_Wheel>& wheel : wheels) {
    if (wheel) wheel->HandleWheel(*input);
  }
}

void PM_Airplane_Controller::HandleAltitude() {
  const float height = Owner()->Position().y;
  currentMSL = height * kMetersToFeet;
  // When no ground is found below, currentAGL keeps its last reading.
  if (const std::optional<float> below = GroundBelow(Owner()->Position(), rb)) currentAGL = *below * kMetersToFeet;
}

void PM_Airplane_Controller::CheckGrounded() {
  // Without wheels the state is left as it was, since an empty list would otherwise count as all
  // wheels down.
  if (wheels.IsEmpty()) return;
  // Looks for a wheel that is off the ground; a negative index means there is none. An empty entry
  // counts as off the ground, and a single raised wheel is enough for FLYING.
  const bool allDown =
      wheels.IndexWhere([](const Ref<PM_Airplane_Wheel>& wheel) { return !wheel || !wheel->IsGrounded(); }) < 0;
  if (allDown) {
    isGrounded = true;
    isFlying = false;
    // LANDED needs all wheels down and a speed below kLandedSpeed; a faster roll along the ground
    // is GROUNDED.
    isLanded = rb && Length(rb->Velocity()) < kLandedSpeed;
    airplaneState = isLanded ? AirplaneState::LANDED : AirplaneState::GROUNDED;
  } else {
    isGrounded = false;
    isFlying = true;
    airplaneState = AirplaneState::FLYING;
  }
}

}  // namespace game
