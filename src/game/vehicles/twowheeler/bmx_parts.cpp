/*
 * Turns pedal cranks, holds a bike up by torques and runs a riderless bike on wheel colliders.
 * zvBMXPedals keeps one crank angle in radians and derives from it both the drive force and the
 * poses of crank and pedals. In each physics step zvBMXSimple lets its stabilization, if set, act
 * first, then passes its inputs to the colliders and poses the visible wheels from them. UpdateCom
 * is not part of that step and has to be called separately.
 */
#include "game/vehicles/twowheeler/bmx_parts.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace game {

ZV_DESCRIBE(zvBMXPedalSet, "zvVehicles") { ZV_FIELDS(axis, leftPedal, rightPedal); }

ZV_DESCRIBE(zvBMXPedals, "zvVehicles") {
  ZV_FIELDS(pedalVisual, currentThrottle, outputThrottle, pedalSpeed, stickyThrottle, restRotation);
}

ZV_DESCRIBE(zvBMXStabilization, "zvVehicles") {
  ZV_FIELDS(stabilization, body, bodyTransform, centerOfMassTransform, useFixedUpdate, useFwd, useUp, useRight,
            leanSideWays, sideLeanMax, leanFwds, fwdLeanMax, pullUp, pullUpMax, crossV);
}

ZV_DESCRIBE(zvBMXSimpleWheel, "zvVehicles") {
  ZV_FIELDS(wheelCollider, wheelTransform, caliperTransform, steer, drive, brake, angularPosition);
}

ZV_DESCRIBE(zvBMXSimple, "zvVehicles") {
  ZV_FIELDS(wheels, bmxBody, stabilization, maxSteerAngle, steerInput, pedalInput, brakeInput);
}

void zvBMXPedals::UpdatePedals(float throttle, float deltaTime) {
  constexpr float kTurn = 2 * kPi;
  constexpr float kSettleRate = 5;
  pedalDelta = pedalSpeed * throttle * deltaTime;
  if (pedalDelta == 0) {
    // The cranks come to rest level, at whichever side is nearer.
    const float a = _angularPosition;
    // Level is a quarter or three quarters of a turn. From 0 the crank goes to pi / 2, from 6 to 3
    // pi / 2; at pi the tie goes to pi / 2.
    const float near = std::abs(a - kPi / 2) <= std::abs(a - 3 * kPi / 2) ? kPi / 2 : 3 * kPi / 2;
    const float gap = DeltaAngle(a, near);
    // A step of 0.02 s closes a tenth of the gap. The clamp keeps a step longer than 0.2 s from
    // overshooting.
    _angularPosition = a + gap * Clamp01(kSettleRate * deltaTime);
  } else {
    _angularPosition = Repeat(_angularPosition + pedalDelta, kTurn);
  }
  // Level cranks push hardest and upright ones not at all; pi / 6 gives 0.5. The absolute value
  // lets both halves of the turn drive.
  _pedalForce = throttle > 0 ? std::min(1.0f, std::abs(std::sin(_angularPosition))) : 0;
  UpdateVisuals();
}

void zvBMXPedals::UpdateVisuals() const {
  constexpr float kAnklePhase = 0.9424779f;
  const Ref<SceneObject>& crank = pedalVisual.axis;
  if (!crank) return;
  const Quat parent = crank->Parent() ? crank->Parent()->Rotation() : kIdentity;
  // Built afresh from the parent and the angle, so errors do not add up over frames, and a
  // rotation authored on the crank is replaced.
  const Quat turned = parent * FromEuler(Degrees(_angularPosition), 0, 0);
  crank->SetRotation(turned);
  const float l = std::cos(_angularPosition - kAnklePhase);
  if (pedalVisual.leftPedal) {
    // Taking the crank's angle off again keeps the pedal from turning over with it; what remains
    // is a rocking of up to 45 degrees, opposite on the two sides.
    pedalVisual.leftPedal->SetRotation(turned * FromEuler(Degrees(l * kPi / 4 - _angularPosition), 0, 0));
  }
  if (pedalVisual.rightPedal) {
    pedalVisual.rightPedal->SetRotation(turned * FromEuler(Degrees(-l * kPi / 4 - _angularPosition), 0, 0));
  }
}

void zvBMXPedals::SetXlocalEular(const Ref<SceneObject>& transform, float degrees) {
  if (!transform) return;
  Vec3 euler = transform->LocalEuler();
  // Added to the present angle, not put in its place: 10 with 5 passed gives 15, and repeated
  // calls add up.
  euler.x += degrees;
  transform->SetLocalEuler(euler);
}

void zvBMXStabilization::UpdateStabilization() {
  if (!body || !bodyTransform) return;
  if (useRight) stabilization.StabilizeUp(body, crossV, bodyTransform->Right());
  if (useUp) stabilization.StabilizeUp(body, kUp, bodyTransform->Up());
  if (useFwd) stabilization.StabilizeFwd(body, kForward, bodyTransform->Forward());
}

void zvBMXStabilization::UpdateCom() {
  if (!body || !bodyTransform || !centerOfMassTransform) return;
  // The shifts follow the body's own axes and so tilt with it. Each is a share times its limit: a
  // leanSideWays of 0.5 with a sideLeanMax of 0.5 moves the point 0.25 m.
  const Vec3 point = centerOfMassTransform->Position() + bodyTransform->Up() * pullUp * pullUpMax +
                     bodyTransform->Right() * leanSideWays * sideLeanMax +
                     bodyTransform->Forward() * leanFwds * fwdLeanMax;
  body->SetCenterOfMass(bodyTransform->PointToLocal(point));
}

void zvBMXSimple::PhysicsStep() {
  constexpr float kDegreesPerRpmStep = 360.0f / 60;
  if (!bmxBody) return;
  m_speed = Dot(bmxBody->Velocity(), bmxBody->Owner()->Forward());
  if (stabilization) stabilization->UpdateStabilization();
  for (zvBMXSimpleWheel& wheel : wheels) {
    const Ref<WheelCollider>& collider = wheel.wheelCollider;
    if (!collider) continue;
    // The torque is only ever added to, as the bike was made.
    if (wheel.drive && pedalInput != 0 && collider->GroundHit()) collider->motorTorque += pedalInput;
    const float angle = wheel.steer ? maxSteerAngle * steerInput : 0;
    collider->steerAngle = angle;
    const Vec3 position = collider->Owner()->PointToWorld(collider->center);
    const Quat rotation = collider->Owner()->Rotation();
    if (wheel.caliperTransform) wheel.caliperTransform->SetPose(position, rotation * FromEuler(0, angle, 0));
    // 100 revolutions a minute over a 0.02 s step is 12 degrees.
    wheel.angularPosition += Clock::kStep * kDegreesPerRpmStep * collider->Rpm();
    if (wheel.wheelTransform) {
      wheel.wheelTransform->SetPose(position, rotation * FromEuler(wheel.angularPosition, angle, 0));
    }
  }
}

}  // namespace game
