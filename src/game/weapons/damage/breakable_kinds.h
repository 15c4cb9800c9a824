#pragma once

#include "game/prelude.h"
#include "game/weapons/damage/breakable_object.h"

namespace game {

class VehicleController;
class VehicleDamage;
class zvAirPlaneRotorZone;
class zvBMXDamage;
class zvDroneRotorZone;
class zvFantomDroneVehicle;
class zvHeliRotorZone;
class zvHelicopterSystem;
class zvBMXSystem;
class zvProjectile;
class zvVehicleSystem;

/// A balloon.
class zvBalloonBreakableObject : public zvContainerBreakableObject {
  ZV_TYPE(zvBalloonBreakableObject, zvContainerBreakableObject);

 public:
  std::string GetImpactName() override { return "rubber"; }
};

/// A barrel.
class zvBarrelBreakableObject : public zvContainerBreakableObject {
  ZV_TYPE(zvBarrelBreakableObject, zvContainerBreakableObject);

 public:
  std::string GetImpactName() override { return "metal"; }
};

/// A cardboard box.
class zvBoxBreakableObject : public zvContainerBreakableObject {
  ZV_TYPE(zvBoxBreakableObject, zvContainerBreakableObject);
};

/// A canister.
class zvCannisterBreakableObject : public zvContainerBreakableObject {
  ZV_TYPE(zvCannisterBreakableObject, zvContainerBreakableObject);

 public:
  std::string GetImpactName() override { return "metal"; }
};

/// A wooden crate.
class zvCrateBreakableObject : public zvContainerBreakableObject {
  ZV_TYPE(zvCrateBreakableObject, zvContainerBreakableObject);

 public:
  std::string GetImpactName() override { return "wood"; }
};

/// A painted egg.
class zvEasterEggBreakableObject : public zvContainerBreakableObject {
  ZV_TYPE(zvEasterEggBreakableObject, zvContainerBreakableObject);

 public:
  std::string GetImpactName() override { return "wood"; }
};

/// A snowball.
class zvSnowballBreakableObject : public zvContainerBreakableObject {
  ZV_TYPE(zvSnowballBreakableObject, zvContainerBreakableObject);

 public:
  std::string GetImpactName() override { return "snow"; }
};

/// The base of a breakable that is also thrown, and breaks at its first impact.
class zvProjectileBreakableObject : public zvContainerBreakableObject {
  ZV_TYPE(zvProjectileBreakableObject, zvContainerBreakableObject);

 public:
  Ref<zvProjectile> projectile;

  std::string GetImpactName() override { return "wood"; }
  void OnProjectileImpact(const zvBallisticImpact& /*impact*/) { BreakObject(); }

 protected:
  void Enabled() override;
  void Disabled() override;
};

/// A thrown egg.
class zvEggBreakableObject : public zvProjectileBreakableObject {
  ZV_TYPE(zvEggBreakableObject, zvProjectileBreakableObject);
};

/// A thrown mug.
class zvMugBreakableObject : public zvProjectileBreakableObject {
  ZV_TYPE(zvMugBreakableObject, zvProjectileBreakableObject);
};

/// The base of cars and bikes: gunfire wears them down and a hard crash from above wrecks them, their hinged parts
/// falling off and their wheels rolling away.
class zvGroundVehicleBreakableObject : public zvContainerBreakableObject {
  ZV_TYPE(zvGroundVehicleBreakableObject, zvContainerBreakableObject);

 public:
  Ref<zvVehicleSystem> vehicleSystem;
  float minVelocity = 10;  ///< Metres a second of a crash that counts at all.
  Ref<SceneObject> wheelPrefab;
  List<Ref<SceneObject>> wheelLocations;
  float damageSustained = 0;             ///< Only grows.
  float ballisticBreakThreshold = 3000;  ///< 0 or less: gunfire never wrecks it.

  std::string GetImpactName() override { return "metal"; }
  void BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) override;
  void BreakObject() override;
  void OnVehicleImpact();
  /// Whether a reported crash velocity, in the vehicle's space, wrecks it.
  bool IsWreckingCrash(const Vec3& localVelocity);

 protected:
  void Enabled() override;
  void Disabled() override;
  virtual void Dent(const zvBallisticImpact& impact) = 0;
  /// The physics that reports its crashes, and the report's mean velocity in its space.
  virtual Component* Controller() = 0;
  virtual Event<>* ImpactReport() = 0;
  virtual Vec3 ReportedVelocity() = 0;
};

/// A car.
class zvVehicleBreakableObject : public zvGroundVehicleBreakableObject {
  ZV_TYPE(zvVehicleBreakableObject, zvGroundVehicleBreakableObject);

 public:
  Ref<VehicleDamage> vehicleDamage;
  Ref<VehicleController> vehicleController;

 protected:
  void Dent(const zvBallisticImpact& impact) override;
  Component* Controller() override;
  Event<>* ImpactReport() override;
  Vec3 ReportedVelocity() override;
};

/// A bicycle or moped.
class zvBMXBreakableObject : public zvGroundVehicleBreakableObject {
  ZV_TYPE(zvBMXBreakableObject, zvGroundVehicleBreakableObject);

 public:
  Ref<zvBMXDamage> vehicleDamage;
  Ref<zvBMXSystem> vehicleController;

 protected:
  void Dent(const zvBallisticImpact& impact) override;
  Component* Controller() override;
  Event<>* ImpactReport() override;
  Vec3 ReportedVelocity() override;
};

/// The base of aircraft: gunfire wears them down, and a broken rotor brings them down a little later.
class zvRotorVehicleBreakableObject : public zvContainerBreakableObject {
  ZV_TYPE(zvRotorVehicleBreakableObject, zvContainerBreakableObject);

 public:
  Ref<zvVehicleSystem> vehicleSystem;
  float damageSustained = 0;
  float ballisticBreakThreshold = 3000;  ///< Any hit that adds damage breaks one set to 0 or less.

  void BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) override;
  void BreakObject() override;

 protected:
  void LateFrame() override;
  virtual void LogDamage() {}
  virtual void BreakBlades() = 0;
  /// Whether a rotor broke long enough ago to bring it down.
  virtual bool RotorLost() = 0;
};

/// A biplane, downed 2 s after its propeller breaks.
class zvBiplaneBreakableObject : public zvRotorVehicleBreakableObject {
  ZV_TYPE(zvBiplaneBreakableObject, zvRotorVehicleBreakableObject);

 public:
  Ref<zvAirPlaneRotorZone> propeller;

 protected:
  void BreakBlades() override;
  bool RotorLost() override;
};

/// A camera drone, downed 6 s after any rotor breaks.
class zvDroneBreakableObject : public zvRotorVehicleBreakableObject {
  ZV_TYPE(zvDroneBreakableObject, zvRotorVehicleBreakableObject);

 public:
  Ref<zvFantomDroneVehicle> drone;
  List<Ref<zvDroneRotorZone>> rotors;

 protected:
  void LogDamage() override;
  void BreakBlades() override;
  bool RotorLost() override;
};

/// A helicopter, downed 6 s after its main rotor breaks.
class zvHeliBreakableObject : public zvRotorVehicleBreakableObject {
  ZV_TYPE(zvHeliBreakableObject, zvRotorVehicleBreakableObject);

 public:
  Ref<zvHelicopterSystem> helicopterController;
  List<Ref<zvHeliRotorZone>> rotors;

 protected:
  void LogDamage() override;
  void BreakBlades() override;
  bool RotorLost() override;
};

/// A small car.
class zvMINIBreakableObject : public zvVehicleBreakableObject {
  ZV_TYPE(zvMINIBreakableObject, zvVehicleBreakableObject);
};

/// A mobility scooter.
class zvMobilityScooterBreakableObject : public zvVehicleBreakableObject {
  ZV_TYPE(zvMobilityScooterBreakableObject, zvVehicleBreakableObject);
};

/// A rally car.
class zvVROGBreakableObject : public zvVehicleBreakableObject {
  ZV_TYPE(zvVROGBreakableObject, zvVehicleBreakableObject);
};

/// A camper van.
class zvVWBreakableObject : public zvVehicleBreakableObject {
  ZV_TYPE(zvVWBreakableObject, zvVehicleBreakableObject);
};

/// A token that a player breaks by touching it, and which then vanishes.
class zvCollectableTokenBreakableObject : public zvBreakableObject, public zvIBallistics, public zvIExplosive {
  ZV_TYPE(zvCollectableTokenBreakableObject, zvBreakableObject);

 public:
  bool BreakOnBallistics = false;
  bool BreakOnExplosion = false;

  Ref<zvObject> obj() override { return zvBreakableObject::obj(); }
  Ref<SceneObject> ballisticImpactParent() override { return Owner(); }
  void BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) override;
  std::string GetImpactName() override { return "snow"; }
  void ExplosiveImpact(const zvExplosionImpact& impact) override;
  /// Breaks it unless broken, and hides it in any case.
  void BreakObject() override;

 protected:
  void CollisionBegan(const Collision& collision) override;
  void TriggerBegan(const Ref<Collider>& other) override;
};

}  // namespace game
