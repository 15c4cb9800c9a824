#pragma once

#include <memory>
#include <optional>

#include "engine/math/rotation.h"
#include "engine/object/component.h"
#include "engine/object/enum.h"

namespace engine {

class Body;

/// What the vector given to `AddForce` or `AddTorque` means.
ZV_ENUM(ForceMode,
        Force,           ///< Newtons, acting for one step.
        Impulse,         ///< Newton seconds.
        VelocityChange,  ///< Metres per second, whatever the mass.
        Acceleration     ///< Metres per second squared, acting for one step, whatever the mass.
);

/// Every fast body is kept from passing through scenery. The continuous modes do the same between moving bodies.
ZV_ENUM(CollisionDetection, Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative);

/// Motions that a body may not make: positions along the world's axes, rotations about its own.
ZV_ENUM(Freeze, None = 0, PositionX = 1, PositionY = 2, PositionZ = 4, RotationX = 8, RotationY = 16, RotationZ = 32,
        Position = 7, Rotation = 56, All = 63);
ZV_FLAGS(Freeze);

/// Lets physics move its object, with the colliders at and below it. Vectors are in world space unless said otherwise.
///
/// Writing the object's pose teleports the body and keeps its velocity. Giving it a NaN is a fault.
class RigidBody final : public Component {
  ZV_TYPE(RigidBody, Component);

 public:
  RigidBody();
  ~RigidBody() override;

  bool useGravity = true;
  bool interpolate = false;  ///< Shows the object between its last two steps, for smooth motion on screen.
  CollisionDetection collisionDetection = CollisionDetection::Discrete;
  float maxAngularVelocity = 7;         ///< Radians per second.
  float maxDepenetrationVelocity = 10;  ///< How fast it is pushed out of an overlap, in metres per second.
  float sleepThreshold = 0.005f;        ///< It may sleep below this kinetic energy per kilogram.

  /// Kilograms.
  float Mass() const { return _mass; }
  void SetMass(float mass);
  /// The rates, per second, at which speed and spin are lost: each step keeps 1 / (1 + rate × step) of them.
  float Drag() const { return _drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  /// A kinematic body follows its object, and pushes and carries others. A switch either way leaves it at rest.
  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool kinematic);
  /// When off, the body still moves and queries still find its colliders, but they are out of all contacts and
  /// triggers.
  bool DetectsCollisions() const { return _detectCollisions; }
  void SetDetectCollisions(bool detect);
  Freeze Frozen() const { return _frozen; }
  void SetFrozen(Freeze frozen);

  /// Metres from the object's origin along its axes, unscaled. It follows the colliders until it is set.
  Vec3 CenterOfMass() const;
  void SetCenterOfMass(const Vec3& center);
  void ResetCenterOfMass();
  Vec3 WorldCenterOfMass() const;
  /// About the body's own axes, in kilogram square metres.
  Vec3 Inertia() const;

  /// The true pose, which an interpolated object lags behind.
  Vec3 Position() const;
  Quat Rotation() const;
  /// Teleports. The object and its children follow at once.
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  /// The same, except that a kinematic body covers the way in the next step, taking along what rests on it.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);

  /// Metres per second. A kinematic body tells how it moved in the last step, and ignores writes.
  Vec3 Velocity() const;
  void SetVelocity(const Vec3& velocity);
  /// Radians per second.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(const Vec3& velocity);
  Vec3 PointVelocity(const Vec3& point) const;

  // All of these wake the body and take effect in the next step. A kinematic or inactive body ignores them.

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  /// Along the body's own axes.
  void AddRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  /// Pushes at the body's nearest point, fading to nothing at `radius` (0 for no fading). The push comes from
  /// `upward` metres below `center`, which throws things into the air.
  void AddExplosionForce(float force, const Vec3& center, float radius, float upward = 0,
                         ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  /// The nearest point of its solid colliders; the centre of mass when it has none.
  Vec3 ClosestPoint(const Vec3& point) const;

  void FieldsChanged() override;

 protected:
  void Enabled() override;
  void Disabled() override;
  void Moved() override;
  void Reparented() override;

 private:
  friend class Body;

  /// The simulated body, caught up with all that was done to objects and colliders.
  Body& Current() const;

  float _mass = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  bool _isKinematic = false;
  bool _detectCollisions = true;
  Freeze _frozen = Freeze::None;
  std::optional<Vec3> _centerOfMass;
  std::unique_ptr<Body> _body;
};

}  // namespace engine
