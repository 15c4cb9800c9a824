/*
 * Turns a rigid body by torque so that its forward and up axes move towards given directions. The
 * public methods choose the axis and its pair of settings, and the helpers work out the torque
 * from the body's present spin, so nothing is remembered between calls.
 */
#include "game/mechanics/physics/aim_stabilization.h"

namespace game {
namespace {

/// The turn towards `target` from where the body's spin will have taken `axis` in `stability` / `speed` seconds.
Vec3 Correction(const RigidBody& body, const Vec3& axis, const Vec3& target, float speed, float stability) {
  const Vec3 spin = body.AngularVelocity();
  // A speed of zero means no look ahead instead of a division by zero. The defaults, 1 / 8, look
  // 0.125 seconds ahead.
  const float secondsAhead = speed != 0 ? stability / speed : 0;
  // The spin vector gives the axis of rotation and, by its length, the rate: 2 radians per second
  // over 0.125 seconds turns the axis by about 14.3 degrees. The cross product vanishes when the
  // predicted axis lies along the target, but also when it points exactly away from it.
  return Cross(AngleAxis(Degrees(Length(spin)) * secondsAhead, spin) * axis, target);
}

Vec3 Torque(const RigidBody& body, const Vec3& axis, const Vec3& target, float speed, float stability) {
  return Correction(body, axis, target, speed, stability) * (speed * speed);
}

}  // namespace

ZV_DESCRIBE(zvAimStabilization, "zvPhysics") {
  ZV_FIELDS(vStabilizationSpeed, vStability, fStabilizationSpeed, fStability);
}

void zvAimStabilization::Stabilize(const Ref<RigidBody>& body, const Vec3& fwd, const Vec3& up) const {
  Stabilize(body, fwd, up, body->Owner()->Forward(), body->Owner()->Up());
}

void zvAimStabilization::Stabilize(const Ref<RigidBody>& body, const Vec3& fwd, const Vec3& up, const Vec3& bodyForward,
                                   const Vec3& bodyUp, ForceMode fMode, float pwr) const {
  body->AddTorque(Torque(*body, bodyForward, fwd, fStabilizationSpeed, fStability), fMode);
  // Without a positive pwr this equals what Torque would apply, 64 by default. A given pwr changes
  // only the strength; the look ahead still follows vStabilizationSpeed.
  const float strength = pwr > 0 ? pwr : vStabilizationSpeed * vStabilizationSpeed;
  body->AddTorque(Correction(*body, bodyUp, up, vStabilizationSpeed, vStability) * strength, fMode);
}

void zvAimStabilization::StabilizeFwd(const Ref<RigidBody>& body, const Vec3& fwd) const {
  StabilizeFwd(body, fwd, body->Owner()->Forward());
}

void zvAimStabilization::StabilizeFwd(const Ref<RigidBody>& body, const Vec3& fwd, const Vec3& bodyForward) const {
  body->AddTorque(Torque(*body, bodyForward, fwd, fStabilizationSpeed, fStability), ForceMode::Acceleration);
}

void zvAimStabilization::StabilizeUp(const Ref<RigidBody>& body, const Vec3& up, const Vec3& bodyUp) const {
  body->AddTorque(Torque(*body, bodyUp, up, vStabilizationSpeed, vStability), ForceMode::Acceleration);
}

}  // namespace game
