/*
 * Keeps a two-wheeled body upright and drives it from throttle, reverse and steering.
 * ProcessPhysics probes the ground first, then sets the sound levels and spins the wheels; only on
 * the ground does it go on to add the righting torque and hand the motion to Move. In the air, or
 * without a body, it reports true.
 */
#include "game/vehicles/systems/segway_system.h"

#include "engine/physics/rigid_body.h"
#include "game/mechanics/physics/casting_toolbox.h"

namespace game {

ZV_DESCRIBE(zvSegwaySystem, "zvVehicles") {
  ZV_FIELDS(leftWheel, rightWheel, angleForce, speed, groundHeight, engineVolume, enginePitch, com, forceCOM,
            platformVelocity, stickyForce);
}

Ref<RigidBody> zvSegwaySystem::body() {
  if (!_body) _body = Get<RigidBody>();
  return _body;
}

void zvSegwaySystem::GroundCheck() {
  constexpr float kProbeRadius = 0.3f;
  constexpr float kProbeDistance = 3;
  constexpr float kProbeLift = 0.3f;
  onGround = false;
  const auto hit = zvPhysicsV2::zvCastingToolbox::GetFloorAtPosition(body()->Position() + kUp * kProbeLift, -kUp,
                                                                     kProbeRadius, kProbeDistance);
  // The probe reaches farther than groundHeight, so hasGround can be true while onGround is false:
  // a floor at distance 1 does so with the default 0.4.
  hasGround = hit.has_value();
  onGround = hit && hit->distance < groundHeight;
}

void zvSegwaySystem::Move(const Ref<RigidBody>& body, const Vec3& positionDelta, const Quat& rotationDelta) {
  constexpr float kStepOfSpeed = 0.03f;  // Seconds: the drive's distance a step is a velocity over this.
  const Ref<SceneObject> at = body->Owner();
  if (body->IsKinematic()) {
    at->SetRotation(at->Rotation() * rotationDelta);
    at->SetPosition(at->Position() + positionDelta);
    return;
  }
  body->SetRotation(body->Rotation() * rotationDelta);
  body->SetVelocity(positionDelta / kStepOfSpeed);
}

bool zvSegwaySystem::ProcessPhysics(const zvSegwayInput& input) {
  constexpr float kWheelDegrees = 500;  // A second, for each unit of drive.
  constexpr float kTurnAtRest = 150;    // Degrees a second.
  constexpr float kTurnLoss = 75;       // Less at full throttle.
  constexpr float kHeadingRate = 60;
  constexpr float kTippedOver = 0.05f;  // Of the up vector's height.
  const Ref<RigidBody> rb = body();
  if (!rb) return true;
  const float dt = Clock::kStep;
  const float f = input.forward, r = input.reverse, s = input.steer;
  GroundCheck();
  // Reverse counts half: alone at full it gives -0.5, and with full throttle 0.5.
  const float a = f - 0.5f * r;
  const float m = std::abs(a);
  engineVolume = (std::abs(s) + m) * 0.5f + 0.1f;
  enginePitch = engineVolume * 0.4f + 1;
  const auto spin = [&](const Ref<SceneObject>& wheel, float drive) {
    if (wheel) wheel->RotateAround(wheel->Position(), wheel->Right(), dt * drive * kWheelDegrees);
  };
  // Steering alone turns the wheels against each other: a full steer at rest gives drives of 1 and
  // -1.
  spin(leftWheel, 2 * a + s);
  spin(rightWheel, 2 * a - s);
  if (!onGround) return true;
  currentRot = Repeat(currentRot + dt * s * kHeadingRate, 360);
  const Ref<SceneObject> at = rb->Owner();
  const float c = Angle(at->Forward(), kUp);
  // The cross product shrinks to nothing as the two up vectors meet, so a level body gets no
  // torque.
  rb->AddTorque(Cross(at->Up(), kUp) * c * angleForce, ForceMode::Force);
  const Vec3 forward = at->Forward();
  const Vec3 delta{forward.x * speed * a, 0, forward.z * speed * a};
  // A full steer turns 150 degrees a second at rest, 112.5 in full reverse and 75 at full
  // throttle.
  Move(rb, delta, AngleAxis(dt * (kTurnAtRest - kTurnLoss * m) * s, kUp));
  const float height = at->Up().y;
  // This height is the cosine of the tilt, so 0.05 means about 87 degrees.
  if (height < kTippedOver) {
    LogError("dot is at {}   {}   {}", height, at->Up(), kUp);
    return false;
  }
  return true;
}

}  // namespace game
