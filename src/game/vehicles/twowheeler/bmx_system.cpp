/*
 * Fits a two-wheeler to the wheel simulation it inherits: the constructor sets the model's
 * options, and Init picks the wheels and body before SetUp. Physics and visuals are separate
 * calls, and both do nothing while disabled or without the body that Init assigns. The remaining
 * methods give the sideways grip limit, the mean ground normal and the heading from wheel to
 * wheel.
 */
#include "game/vehicles/twowheeler/bmx_system.h"

#include "engine/physics/rigid_body.h"

namespace game {

ZV_DESCRIBE(zvBMXSystem, "zvVehicles") { ZV_FIELDS(bmxWheels, body, pedalInput, minTireXForce, maxTireXForce); }

ZV_DESCRIBE(zvBMXDamage, "zvVehicles") {}

zvBMXSystem::zvBMXSystem() {
  model.relativeSpeeds = false;
  model.placeCenterOfMassEachStep = false;
  model.readWheelUpdateRate = false;
  model.driveOnlyOnGround = true;
  model.rigForceStillSquared = 0.5f;
  model.springForZeroTravel = true;
  model.spinVisualWheelsOnly = true;
  model.alwaysHideOwnColliders = true;
  model.readContacts = false;
  model.leaveOutNoPickup = true;
  model.warnOfSetUp = false;
  model.handbrakeLetsWheelsRest = false;
}

void zvBMXSystem::Init() {
  if (std::exchange(initialized, true)) return;
  // Must come before SetUp; an empty bmxWheels leaves the present wheels in place.
  if (!bmxWheels.IsEmpty()) wheels = bmxWheels;
  m_rigidbody = body ? body : Get<RigidBody>();
  body = m_rigidbody;
  SetUp();
}

void zvBMXSystem::UpdateBMXPhysics() {
  if (!IsEnabled() || !m_rigidbody) return;
  pedalInput = Clamp(pedalInput, -1.0f, 1.0f);
  throttleInput = pedalInput;
  StepWheels();
}

void zvBMXSystem::UpdateBMXVisuals() {
  if (!IsEnabled() || !m_rigidbody) return;
  UpdateVisualWheels(Clock::Delta());
  if (processContacts) UpdateDrag(kZero, kZero, m_localDragHardness, Clock::Delta());
}

float zvBMXSystem::SidewaysTireForceLimit(const WheelData& /*wheel*/) const {
  const float top = maxSpeedForward == 0 ? 0 : m_speed / maxSpeedForward;
  // Grip falls with speed: limits of 1000 and 3000 give 3000 at rest, 2000 at half of
  // maxSpeedForward and 1000 from there up to any higher speed.
  return minTireXForce + (maxTireXForce - minTireXForce) * Clamp01(1 - top);
}

bool zvBMXSystem::MeanGroundNormal(Vec3& normal) const {
  Vec3 sum{0};
  int grounded = 0;
  for (const WheelData& wheel : m_wheelData) {
    if (!wheel.grounded) continue;
    sum += wheel.hit.normal;
    ++grounded;
  }
  // The argument is left untouched here, so callers fill in their fallback first: world up in
  // BMXGroundUp, the bike's own up in BMXGroundSpinUp.
  if (grounded == 0) return false;
  // The mean is not brought back to unit length: two normals at right angles give about 0.71.
  normal = sum / static_cast<float>(grounded);
  return true;
}

Vec3 zvBMXSystem::BMXGroundUp() const {
  Vec3 normal = kUp;
  MeanGroundNormal(normal);
  return normal;
}

Vec3 zvBMXSystem::BMXGroundSpinUp() const {
  Vec3 normal = Owner()->Up();
  MeanGroundNormal(normal);
  return normal;
}

Vec3 zvBMXSystem::BMXDirection() const {
  constexpr float kApart = 0.00001f;
  // Until wheel data exists, wheels may not yet have been replaced by bmxWheels, so that list is
  // preferred.
  const List<Wheel>& list = m_wheelData.IsEmpty() ? (bmxWheels.IsEmpty() ? wheels : bmxWheels) : wheels;
  if (list.Count() < 2) return Owner()->Forward();
  const auto place = [](const Wheel& wheel) -> Ref<SceneObject> {
    if (wheel.wheelTransform) return wheel.wheelTransform;
    return wheel.wheelCollider ? wheel.wheelCollider->Owner() : nullptr;
  };
  // The order of the list matters: the rear wheel comes first, and swapping the two would reverse
  // the direction.
  const Ref<SceneObject> rear = place(list[0]);
  const Ref<SceneObject> front = place(list[1]);
  if (!rear || !front) return Owner()->Forward();
  const Vec3 along = front->Position() - rear->Position();
  // Wheels in the same place give a zero vector, which callers must be ready for.
  return Length(along) <= kApart ? kZero : Normalized(along);
}

}  // namespace game
