/*
 * Turns a rider's input into the ride of a two-wheeler and the pose of its rider. `UpdateInput`
 * stores the wishes; `Frame` eases the steering, charges the hop, drives the pedals and poses the
 * body; `PhysicsStep` feeds the pedal force to the wheel physics, then reads which wheels touch
 * and applies torque, push, hop and balance. The two sides meet in `currentGrounding`,
 * `leanOffset` and `accumulatedJumpForce`: the physics step writes the first two, which `Frame`
 * uses to cut the throttle, while `Frame` builds up the charge that the physics step spends.
 */
#include "game/vehicles/twowheeler/bmx_vehicle.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicles/seats/two_wheeler_seat_avatar_controllers.h"
#include "game/vehicles/twowheeler/bmx_system.h"

namespace game {
namespace {

constexpr float kMostLeanForPedalling = 0.6f;  ///< Of `leanOffset`: leant further, the rider stops pedalling.

}  // namespace

ZV_DESCRIBE(zvBMXVehicle, "zvVehicles") {
  ZV_FIELDS(bmx, stabilization, stabilizer, stabilizeRadius, maxStabilizeRadius, minStabilizeRadius,
            offsetStabilizationMax, steerAxis, currentGrounding, jumpForce, frontJump, backJump, torqueXForce,
            torqueYForce, useTorque, torqueXPower, torqueYPower, torqueFactor, noTorqueTime, useLocalTorqueAxis,
            torqueTarget, torqueXAxis, torqueYAxis, moveForce, moveForcePosition, frontHopPower, backHopPower, hopDelay,
            duckValue, buttLean, pedals, updateAxisPositions, bodyAxis, shoulderAxis, rightHandAxis, leftHandAxis,
            bodyAxisLocalPosition, shoulderAxisLocalPosition, V2_Settings, moveButt);
}

Vec3 zvBMXVehicle::velocity() const { return torqueTarget ? torqueTarget->Velocity() : kZero; }

// The rear wheel must touch, since it takes the drive. `Frame` applies the same three conditions
// when it cuts the throttle, so a change here belongs there too.
bool zvBMXVehicle::CanPedal() const {
  const bool backDown = currentGrounding == zvBMXGrounding::BACK || currentGrounding == zvBMXGrounding::BOTH;
  return backDown && !duck && std::abs(leanOffset) <= kMostLeanForPedalling;
}

void zvBMXVehicle::CalculatePedalForce() {
  if (bmx) bmx->pedalInput = pedals.pedalForce();
}

// Replaces the local pitch in degrees and keeps the other two angles; an empty transform is
// ignored.
void zvBMXVehicle::SetEularX(const Ref<SceneObject>& transform, float x) {
  if (!transform) return;
  Vec3 euler = transform->LocalEuler();
  euler.x = x;
  transform->SetLocalEuler(euler);
}

// `reverse` is negative when pulled. At 3 m/s a reverse of -0.6 becomes a brake of 0.6; at a
// standstill it becomes a throttle of -0.6 with no brake. Rolling backwards at 2 m/s, a forward of
// 0.8 becomes a brake of 0.8 with no throttle.
void zvBMXVehicle::UpdateInput(const zvBMXInput& input) {
  constexpr float kRolling = 0.1f;  // Metres a second.
  constexpr float kPressed = 0.1f;
  hop = input.hop;
  // A fresh press starts the charge from zero, so what is left of an earlier hop does not add to
  // it.
  if (!duck && input.duck) accumulatedJumpForce = 0;
  duck = input.duck;
  lockView = input.lockView;
  torqueX = input.torqueX;
  torqueY = input.torqueY;
  if (bmx) {
    float a = Clamp01(input.forward);
    float b = Clamp(-input.reverse, 0.0f, 1.0f);
    if (bmx->m_speed <= kRolling) {
      // Standing, Reverse pedals backwards; rolling backwards, a push forward brakes.
      if (b > kPressed) {
        a = Clamp(input.reverse, -1.0f, 0.0f);
        b = 0;
      } else {
        b = 0;
        if (a <= kPressed) a = 0;
        if (bmx->m_speed < -kRolling && a > 0) {
          b = a;
          a = 0;
        }
      }
    }
    desiredThrottle = a;
    steerInput = Clamp(input.steer, -1.0f, 1.0f);
    bmx->brakeInput = b;
    bmx->handbrakeInput = input.backbrake ? 1.0f : 0.0f;
  }
  if (stabilization) stabilization->leanSideWays = stabilization->leanFwds = 0;
}

void zvBMXVehicle::ClearInput() {
  if (bmx) bmx->steerInput = bmx->pedalInput = bmx->brakeInput = 0;
  // The bike's own wishes go too, or they would write the physics' inputs again in the next frame.
  desiredThrottle = steerInput = torqueX = torqueY = 0;
  duck = hop = false;
  // The charge must go together with `duck`: `Hop` takes a charge without a duck for a release and
  // would launch the riderless bike.
  accumulatedJumpForce = 0;
}

void zvBMXVehicle::Frame() {
  constexpr float kSteerRate = 10;  // Share of the gap a second.
  constexpr float kChargeRate = 5;  // Of a full hop a second.
  const float dt = Clock::Delta();
  if (!bmx) return;
  // Closes a share of the gap: a fifth of it in a frame of 0.02 s. The clamp makes a frame longer
  // than 0.1 s land on the target instead of overshooting it.
  bmx->steerInput += (steerInput - bmx->steerInput) * Clamp01(kSteerRate * dt);
  bmx->steeringAssist = currentGrounding == zvBMXGrounding::BOTH;
  // Holding the duck fills the charge in a fifth of a second, and it then stays at 1.
  if (duck) accumulatedJumpForce = Clamp01(accumulatedJumpForce + kChargeRate * dt);
  steerForce = bmx->maxSteerAngle == 0 ? 0 : bmx->m_steerAngle / bmx->maxSteerAngle;
  steerStrength = std::abs(steerForce);
  const bool backUp = currentGrounding == zvBMXGrounding::NONE || currentGrounding == zvBMXGrounding::FRONT;
  // Cut before `UpdatePedals`, so the pedals get no throttle while the rear wheel is up, the rider
  // ducks or the bike leans too far.
  if (backUp || duck || std::abs(leanOffset) > kMostLeanForPedalling) desiredThrottle = 0;
  pedals.UpdatePedals(desiredThrottle, dt);
  bmx->UpdateBMXVisuals();
  if (updateAxisPositions) PoseRider();
}

void zvBMXVehicle::PoseRider() {
  constexpr float kGripDown = 80;  // Degrees of the inner hand's pitch at full lock.
  constexpr float kGripUp = -5;
  constexpr float kLean = 20;
  constexpr float kBob = 0.1f;
  constexpr float kSitHeight = 1.3f;  // Metres above the bike's root.
  constexpr float kSitBack = 0.24f;
  constexpr float kShoulderHeight = 1.36f;
  constexpr float kShoulderShift = 0.2f;
  constexpr float kHunch = 0.05f;
  const float crank = pedals.angularPosition();
  // The crouch, a shift downwards: a full charge with a `duckValue` of 0.33 lowers the rider by
  // 0.33 m.
  const float c = duck || hop ? -duckValue * accumulatedJumpForce : 0;
  // The hand on the inside of the turn pitches down and the outer one slightly up. At half lock to
  // the left, the left hand gets 40 degrees and the right one -2.5.
  if (leftHandAxis)
    leftHandAxis->SetLocalRotation(FromEuler((steerForce < 0 ? kGripDown : kGripUp) * steerStrength, 0, 0));
  if (rightHandAxis) {
    rightHandAxis->SetLocalRotation(FromEuler((steerForce > 0 ? kGripDown : kGripUp) * steerStrength, 0, 0));
  }
  // The absolute sine lifts the body twice in a turn of the crank, once for each leg; steering
  // lowers it by up to 0.05 m.
  const float b = moveButt ? std::abs(std::sin(crank) * kBob) - kHunch * steerStrength : 0;
  if (bodyAxis) {
    bodyAxis->SetLocalRotation(FromEuler(kLean + kLean * steerStrength, 0, kLean * std::cos(crank)));
    // With a marker the offsets are added to its local position; otherwise they count from the
    // parent's origin.
    if (V2_Settings && bodyAxisLocalPosition) {
      const Vec3 r = bodyAxisLocalPosition->LocalPosition();
      bodyAxis->SetLocalPosition(
          {r.x + steerForce * buttLean, r.y + kSitHeight + b + (moveButt ? c : 0), r.z - kSitBack});
    } else {
      bodyAxis->SetLocalPosition({steerForce * buttLean, kSitHeight + b + c, -kSitBack});
    }
  }
  if (shoulderAxis) {
    shoulderAxis->SetLocalRotation(FromEuler(kLean + kLean * steerStrength, 0, 0));
    if (V2_Settings && shoulderAxisLocalPosition) {
      const Vec3 r = shoulderAxisLocalPosition->LocalPosition();
      shoulderAxis->SetLocalPosition({r.x + kShoulderShift * steerForce, r.y - kHunch * steerStrength + c, r.z});
    } else {
      shoulderAxis->SetLocalPosition(
          {kShoulderShift * steerForce, kShoulderHeight - kHunch * steerStrength + c, shoulderAxis->LocalPosition().z});
    }
  }
}

void zvBMXVehicle::PhysicsStep() {
  if (!bmx) return;
  if (steerAxis) {
    Vec3 euler = steerAxis->LocalEuler();
    euler.y = bmx->m_steerAngle;
    steerAxis->SetLocalEuler(euler);
  }
  // The drive has to be set before the wheel physics runs, and the grounding is read after it, so
  // that the forces below match the wheels' contacts of this step.
  CalculatePedalForce();
  bmx->UpdateBMXPhysics();
  UpdateGrounding();
  // Blends between the two radii: a `stabilizeRadius` of 0.5 between 0.06 and 1.64 gives 0.85.
  if (stabilizer)
    stabilizer->SetRadius(minStabilizeRadius + stabilizeRadius * (maxStabilizeRadius - minStabilizeRadius));
  // `DesiredRight` also refreshes `leanOffset`, so this call matters in the air too, where
  // `Balance` is skipped.
  if (stabilization) stabilization->crossV = DesiredRight();
  // The share of the rider's torque that gets through: all of it in the air, half on one wheel,
  // and with both wheels down a tenth of the Y torque and nothing of the X.
  switch (currentGrounding) {
    case zvBMXGrounding::NONE: torqueXForce = torqueYForce = 1; break;
    case zvBMXGrounding::FRONT:
    case zvBMXGrounding::BACK: torqueXForce = torqueYForce = 0.5f; break;
    case zvBMXGrounding::BOTH:
      torqueXForce = 0;
      torqueYForce = 0.1f;
      break;
  }
  if (useTorque) AirControl();
  Pull();
  Hop();
  if (currentGrounding != zvBMXGrounding::NONE) Balance();
  UpdateCenterOfMass();
}

void zvBMXVehicle::UpdateGrounding() {
  bool steering = false, other = false;
  // The `steer` flag tells front from rear, so the result does not depend on the order of the
  // wheels.
  for (const WheelData& wheel : bmx->wheelData()) {
    if (!wheel.grounded) continue;
    (wheel.wheel.steer ? steering : other) = true;
  }
  currentGrounding = steering && other ? zvBMXGrounding::BOTH
                     : steering        ? zvBMXGrounding::FRONT
                     : other           ? zvBMXGrounding::BACK
                                       : zvBMXGrounding::NONE;
}

// Returns the sideways axis the balance aims for, square to the ground normal and the bike's
// direction, then rolled into the turn. It has a side effect: it stores `leanOffset`, which gates
// the pedalling.
Vec3 zvBMXVehicle::DesiredRight() {
  constexpr float kLeastAngle = 1;  // Degrees.
  constexpr float kMostAngle = 179;
  const Vec3 d = bmx->BMXDirection();
  Vec3 u = bmx->BMXGroundUp();
  const float angle = Length(d) == 0 || Length(u) == 0 ? -1 : Angle(d, u);
  // A direction almost parallel to the normal leaves no usable cross product, so the bike's own up
  // takes over. The negated test also catches the -1 for a zero vector and an angle that is not a
  // number.
  if (!(angle >= kLeastAngle && angle <= kMostAngle)) u = bmx->Owner()->Up();
  const float top = bmx->maxSpeedForward == 0 ? 0 : bmx->m_speed / bmx->maxSpeedForward;
  // Half steer at half the top speed gives 0.25, which is 0.75 degrees at the default maximum of
  // 3. Rolling backwards turns the sign round.
  leanOffset = bmx->steerInput * top;
  // Steering right dips the right side: the bike leans into the turn.
  return AngleAxis(-leanOffset * offsetStabilizationMax, d) * Cross(u, d);
}

void zvBMXVehicle::AirControl() {
  torqueFactor = 1.01f;
  if (!torqueTarget) return;
  const Ref<SceneObject> target = torqueTarget->Owner();
  if (useLocalTorqueAxis) {
    torqueYAxis = target->Right();
    torqueXAxis = target->Up();
  } else {
    torqueXAxis = bmx->BMXGroundSpinUp();
    torqueYAxis = target->Right();
  }
  const Vec3 torque =
      torqueXAxis * torqueX * torqueXForce * torqueXPower + torqueYAxis * torqueY * torqueYForce * torqueYPower;
  if (Length(torque) > 0 && (torqueXForce > 0 || torqueYForce > 0)) {
    // Multiplied by the mass, so the two powers count per kilogram of the bike.
    torqueTarget->AddTorque(torque * torqueTarget->Mass(), ForceMode::Impulse);
  }
}

// Pushes the bike along the camera's axes with the same input that turns it, at a tenth of the
// strength as soon as one wheel touches. As an acceleration it does not depend on the mass.
void zvBMXVehicle::Pull() {
  constexpr float kLeast = 0.00001f;
  constexpr float kOnGround = 0.1f;
  if (!torqueTarget) return;
  const Vec3 p = camForward * torqueY + camRight * torqueX;
  if (Length(p) <= kLeast) return;
  const float share = currentGrounding == zvBMXGrounding::NONE ? 1 : kOnGround;
  torqueTarget->AddForce(p * moveForce * share, ForceMode::Acceleration);
}

// A hop has two lifts: the front one when the duck is released, the back one `hopDelay` seconds
// later. With the defaults and a full charge, each adds 0.5 m/s to the bike along its jump point's
// up.
void zvBMXVehicle::Hop() {
  if (!torqueTarget) return;
  const auto lift = [&](const Ref<SceneObject>& at, float power) {
    if (!at) return;
    const Vec3 impulse = at->Up() * jumpForce * torqueTarget->Mass() * power * accumulatedJumpForce;
    torqueTarget->AddForceAtPosition(impulse, at->Position(), ForceMode::Impulse);
  };
  if (!duck && accumulatedJumpForce > 0 && !hopActive) {
    // A release with the rear wheel in the air keeps its charge, and the lift follows once that
    // wheel touches down, unless a new duck resets it.
    if (currentGrounding == zvBMXGrounding::BACK || currentGrounding == zvBMXGrounding::BOTH) {
      lift(frontJump, frontHopPower);
      hopTime = Clock::Now();
      hopActive = true;
    }
    hop = false;
  }
  if (hopActive && Clock::Now() - hopTime > hopDelay) {
    lift(backJump, backHopPower);
    // Cleared here and not at the first lift, because the second one is scaled by the same charge.
    accumulatedJumpForce = 0;
    hopActive = false;
  }
}

void zvBMXVehicle::Balance() {
  if (!stabilization) return;
  // `lockView` swaps the axis the balance works on: the right axis normally, the up axis while the
  // view is locked.
  stabilization->useRight = !lockView;
  stabilization->useFwd = false;
  stabilization->useUp = lockView;
  stabilization->crossV = DesiredRight();
  stabilization->UpdateStabilization();
}

void zvBMXVehicle::UpdateCenterOfMass() {
  constexpr float kUprightDegrees = 20;
  constexpr float kSettleRate = 3;
  if (!stabilization) return;
  const float tilt = bodyAxis ? Angle(kUp, bodyAxis->Up()) : 0;
  // Written as a negation so that a tilt that is not a number counts as upright, as does a bike
  // without a `bodyAxis`.
  const bool upright = !(tilt >= kUprightDegrees);
  if (upright && !duck && currentGrounding != zvBMXGrounding::BOTH) {
    stabilization->pullUp = 1;
  } else {
    // `pullUp` jumps to 1 at once but fades to 0 by a share of the rest in each step, so landing
    // or ducking does not drop it abruptly.
    stabilization->pullUp += (0 - stabilization->pullUp) * Clamp01(kSettleRate * Clock::kStep);
  }
  stabilization->UpdateCom();
}

}  // namespace game
