/*
 * Holds a wheel's settings and leaves its motion to a Suspension made with it. Enabling enters the
 * suspension and disabling leaves it; the getters turn its hit, spin and drop into ground contact,
 * revolutions per minute and a pose to draw.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/object/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/suspension.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

ZV_DESCRIBE(SuspensionSpring, "") {
  ZV_FIELDS_IN(kStiffness, spring, damper);
  ZV_FIELDS_IN(kShares, targetPosition);
}
ZV_DESCRIBE(WheelFrictionCurve, "") {
  ZV_FIELDS_IN(kFactors, extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness);
}

ZV_DESCRIBE(WheelCollider, "") {
  describe.Order(-1100);
  ZV_FIELDS(suspensionSpring, forwardFriction, sidewaysFriction, slipsAsSpeeds);
  ZV_FIELDS_IN(kOffsets, center);
  ZV_FIELDS_IN(kLengths, radius, suspensionDistance);
  ZV_FIELDS_IN(kMasses, mass, _sprungMass);
  ZV_FIELDS_IN(kFactors, dampingRate);
  ZV_FIELDS_IN(kAngles, steerAngle);
  ZV_FIELDS_IN(kForces, motorTorque, brakeTorque);
}

float WheelFrictionCurve::Evaluate(float slip) const {
  slip = std::abs(slip);
  // The strict comparison also keeps an extremumSlip of 0 from being divided by. The parabola is
  // level at its top: with extremumSlip 0.4, a slip of 0.2 gives 0.5 * 1.5 = 0.75 of the extremum.
  if (slip < extremumSlip) {
    const float share = slip / extremumSlip;
    return stiffness * extremumValue * share * (2 - share);
  }
  return stiffness * SmoothStep(extremumValue, asymptoteValue, InverseLerp(extremumSlip, asymptoteSlip, slip));
}

WheelCollider::WheelCollider() : _suspension(std::make_unique<Suspension>(*this)) {}
WheelCollider::~WheelCollider() = default;

void WheelCollider::Created() {
  if (_isAuthored) return;
  const Ref<MeshRenderer> drawn = Owner()->Get<MeshRenderer>();
  if (!drawn || !drawn->SharedMesh()) return;
  const Vec3 extents = drawn->SharedMesh()->GetBounds().extents;
  // The axle is x, so only y and z count; a mesh flat in both leaves the default radius.
  if (const float measured = std::max(extents.y, extents.z); measured > 0) radius = measured;
}

void WheelCollider::Enabled() { _suspension->Enter(); }
void WheelCollider::Disabled() { _suspension->Leave(); }

Ref<RigidBody> WheelCollider::AttachedBody() const { return Body::FindAbove(Owner()); }
float WheelCollider::SprungMass() const { return _sprungMass ? *_sprungMass : _suspension->BalancedMass(); }

std::optional<WheelHit> WheelCollider::GroundHit() const {
  // A hit whose collider is empty counts as no ground.
  return _suspension->hit && _suspension->hit->collider ? _suspension->hit : std::nullopt;
}

// From radians per second: a spin of 2 * kPi gives 60.
float WheelCollider::Rpm() const { return _suspension->spin * 60 / (2 * kPi); }

Vec3 WheelCollider::HubPosition() const { return Owner()->PointToWorld(center) - Owner()->Up() * _suspension->drop; }

Quat WheelCollider::HubRotation() const {
  return Owner()->Rotation() * FromEuler(Degrees(_suspension->spinAngle), steerAngle, 0);
}

}  // namespace engine
