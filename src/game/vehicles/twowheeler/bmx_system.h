#pragma once

#include "engine/physics/rigid_body.h"
#include "game/prelude.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "game/vehicles/car/vehicle_damage.h"

namespace game {

using zvBMXWheel = Wheel;
using zvBMXWheelData = WheelData;

/// The physics of a bicycle or a moped: the car's wheel model on two wheels, run by the bike that owns it.
///
/// It differs from a car in this: its speeds are its own, not against what it stands on; a wheel in the air takes no
/// drive; the sideways grip is a budget that shrinks with speed instead of a share of the tyre's friction; the
/// visible wheels only spin where they are; and it never gathers what it hits, so it reports no impact.
class zvBMXSystem : public VehicleController {
  ZV_TYPE(zvBMXSystem, VehicleController);

 public:
  zvBMXSystem();

  List<zvBMXWheel> bmxWheels;  ///< The rear wheel first: `BMXDirection` runs from it to the front one.
  Ref<RigidBody> body;         ///< The rigid body on its own object when empty.
  float pedalInput = 0;        ///< -1 to 1, the drive.
  float minTireXForce = 300;   ///< Newtons of sideways grip at top speed.
  float maxTireXForce = 3000;  ///< And standing still or reversing.
  bool initialized = false;

  Ref<SceneObject> bodyTransform() const { return cachedRigidbody() ? cachedRigidbody()->Owner() : nullptr; }

  /// Once.
  void Init();
  /// One physics step, called by the bike.
  void UpdateBMXPhysics();
  /// Steering and the visible wheels, called by the bike each frame.
  void UpdateBMXVisuals();
  /// The mean ground normal under the grounded wheels, or world up.
  Vec3 BMXGroundUp() const;
  /// The same, or the bike's own up.
  Vec3 BMXGroundSpinUp() const;
  /// From the first wheel to the second.
  Vec3 BMXDirection() const;

 protected:
  void Enabled() override { Init(); }
  void PhysicsStep() override {}
  void Frame() override {}
  float SidewaysTireForceLimit(const WheelData& wheel) const override;

 private:
  bool MeanGroundNormal(Vec3& normal) const;
};

/// Dents a bicycle's or a moped's frame where it is shot; its collision meshes keep their shape.
class zvBMXDamage : public VehicleDamage {
  ZV_TYPE(zvBMXDamage, VehicleDamage);

 public:
  zvBMXDamage() { deformsColliders = false; }
};

}  // namespace game
