#pragma once

#include <memory>
#include <optional>

#include "engine/math/rotation.h"
#include "engine/object/component.h"

namespace engine {

class Collider;
class RigidBody;
class Suspension;

/// The spring that carries a wheel's share of the body.
struct SuspensionSpring {
  ZV_STRUCT(SuspensionSpring);
  float spring = 35000;         ///< Newtons per metre.
  float damper = 4500;          ///< Newton seconds per metre.
  float targetPosition = 0.5f;  ///< Where it rests under its sprung mass: 0 extended, 1 compressed.
};

/// A tyre's grip, as a share of its load, over its slip: it rises to the extremum, then settles at the asymptote.
struct WheelFrictionCurve {
  ZV_STRUCT(WheelFrictionCurve);
  float extremumSlip = 0;
  float extremumValue = 0;
  float asymptoteSlip = 0;
  float asymptoteValue = 0;
  float stiffness = 0;  ///< Scales both values.

  float Evaluate(float slip) const;
};

/// Where a wheel stood as the last step began.
struct WheelHit {
  Vec3 point;
  Vec3 normal = kUp;
  Vec3 forwardDirection = kForward;  ///< Steered, and along the ground.
  Vec3 sidewaysDirection = kRight;
  float force = 0;        ///< The load, in newtons.
  float forwardSlip = 0;  ///< Positive when the tyre turns faster than it travels.
  float sidewaysSlip = 0;
  Ref<Collider> collider;
};

/// A sprung ray under the nearest body at or above it. It stands on what its layer collides with; nothing hits it.
/// Added by code to an object that draws a mesh, it takes the mesh's radius about its axle (local x); one read from
/// content or copied keeps the radius that it was given.
class WheelCollider final : public Component {
  ZV_TYPE(WheelCollider, Component);

 public:
  WheelCollider();
  ~WheelCollider() override;

  Vec3 center;  ///< The hub when fully compressed, in the object's space.
  float radius = 0.5f;
  float suspensionDistance = 0.3f;  ///< How far the hub travels down from `center`.
  SuspensionSpring suspensionSpring;
  float mass = 20;            ///< Kilograms; it only resists spinning.
  float dampingRate = 0.25f;  ///< Newton metres for each radian per second.
  WheelFrictionCurve forwardFriction{0.4f, 1, 0.8f, 0.5f, 1};
  WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};

  /// The older cars' units. Slips are speeds in metres per second: the tyre's surface speed less the ground speed,
  /// and the sideways ground speed. The curves' values are forces in newtons, not shares of the load. A torque of
  /// slip × mass / (step × radius) asks for that much slip within the step, and the wheel spins at the ground's speed
  /// plus what the torques ask for.
  bool slipsAsSpeeds = false;

  float steerAngle = 0;   ///< Degrees, positive to the right.
  float motorTorque = 0;  ///< Newton metres. Anything but zero keeps the body awake.
  float brakeTorque = 0;

  void FieldsChanged() override { _isAuthored = true; }

  Ref<RigidBody> AttachedBody() const;
  /// The kilograms that rest on this wheel. Unless set, they follow from where the body's centre of mass is.
  float SprungMass() const;
  void SetSprungMass(float kilograms) { _sprungMass = kilograms; }

  bool IsGrounded() const { return GroundHit().has_value(); }
  std::optional<WheelHit> GroundHit() const;
  float Rpm() const;
  /// Where to show the wheel: sprung, steered and spun.
  Vec3 HubPosition() const;
  Quat HubRotation() const;

 protected:
  void Created() override;
  void Enabled() override;
  void Disabled() override;

 private:
  std::optional<float> _sprungMass;
  bool _isAuthored = false;  ///< Its fields were read or copied before it was created.
  std::unique_ptr<Suspension> _suspension;
};

}  // namespace engine
