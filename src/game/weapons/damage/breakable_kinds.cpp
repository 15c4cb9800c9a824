/*
 * Decides when projectiles, aircraft, ground vehicles and tokens break, and what is torn down when
 * they do. Vehicles add up gunfire damage in BallisticImpact, while aircraft also poll for a lost
 * rotor and ground vehicles also listen for crash reports. These paths meet in BreakObject, which
 * stops if broken is already set, does the vehicle's own teardown and then hands over to the
 * container base. The two vehicle bases hold the rules, and their subclasses supply the rotors,
 * damage models and controllers through virtual hooks.
 */
#include "game/weapons/damage/breakable_kinds.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "game/core/objects/object.h"
#include "game/core/objects/vehicle_system.h"
#include "game/vehicles/aircraft/rotor_zones.h"
#include "game/vehicles/airplane/airplane_parts.h"
#include "game/vehicles/car/vehicle_controller.h"
#include "game/vehicles/car/vehicle_damage.h"
#include "game/vehicles/systems/flying_vehicle.h"
#include "game/vehicles/systems/helicopter_system.h"
#include "game/vehicles/twowheeler/bmx_system.h"
#include "game/weapons/ballistics/projectile.h"

namespace game {

ZV_DESCRIBE(zvBalloonBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvBarrelBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvBoxBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvCannisterBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvCrateBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvEasterEggBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvSnowballBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvProjectileBreakableObject, "zvDamage") { ZV_FIELDS(projectile); }
ZV_DESCRIBE(zvEggBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvMugBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvRotorVehicleBreakableObject, "zvDamage") {
  ZV_FIELDS(vehicleSystem, damageSustained, ballisticBreakThreshold);
}
ZV_DESCRIBE(zvBiplaneBreakableObject, "zvDamage") { ZV_FIELDS(propeller); }
ZV_DESCRIBE(zvDroneBreakableObject, "zvDamage") { ZV_FIELDS(drone, rotors); }
ZV_DESCRIBE(zvHeliBreakableObject, "zvDamage") { ZV_FIELDS(helicopterController, rotors); }
ZV_DESCRIBE(zvGroundVehicleBreakableObject, "zvDamage") {
  ZV_FIELDS(vehicleSystem, minVelocity, wheelPrefab, wheelLocations, damageSustained, ballisticBreakThreshold);
  ZV_OPERATIONS(OnVehicleImpact);
}
ZV_DESCRIBE(zvVehicleBreakableObject, "zvDamage") { ZV_FIELDS(vehicleDamage, vehicleController); }
ZV_DESCRIBE(zvBMXBreakableObject, "zvDamage") { ZV_FIELDS(vehicleDamage, vehicleController); }
ZV_DESCRIBE(zvMINIBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvMobilityScooterBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvVROGBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvVWBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvCollectableTokenBreakableObject, "zvDamage") { ZV_FIELDS(BreakOnBallistics, BreakOnExplosion); }

void zvProjectileBreakableObject::Enabled() {
  Base::Enabled();
  // Disabled removes this handler through the same pointer, so replacing projectile while enabled
  // would leave the handler on the old one.
  if (projectile) projectile->OnImpact.AddOnce(this, &Self::OnProjectileImpact);
}

void zvProjectileBreakableObject::Disabled() {
  Base::Disabled();
  if (projectile) projectile->OnImpact.Remove(this, &Self::OnProjectileImpact);
}

// Aircraft.

void zvRotorVehicleBreakableObject::BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) {
  const float shot = impact.projectile ? impact.projectile->damage() : 0;
  // A shot of 40 with a force of length 200 and a multiplier of 0.5 adds 140. An impact without a
  // projectile adds the force part alone.
  damageSustained += shot + impactMultiplier * Length(impact.impactForce);
  LogDamage();
  if (BreakOnBallistics) BreakObject();
  // The comparison is strict: at the default threshold a total of exactly 3000 holds and 3001
  // breaks.
  if (damageSustained > ballisticBreakThreshold) BreakObject();
}

void zvRotorVehicleBreakableObject::BreakObject() {
  // Several triggers can call this, so the guard keeps the blades and the vehicle state from being
  // handled twice.
  if (broken) return;
  if (vehicleSystem) vehicleSystem->SetActiveState(zvVehicleActiveState::DESTROYED);
  BreakBlades();
  zvContainerBreakableObject::BreakObject();
}

void zvRotorVehicleBreakableObject::LateFrame() {
  // Polled because the loss takes effect some seconds after the rotor breaks, with no event at
  // that moment.
  if (!broken && RotorLost()) BreakObject();
}

void zvBiplaneBreakableObject::BreakBlades() {
  if (propeller) propeller->BreakBlades();
}

bool zvBiplaneBreakableObject::RotorLost() {
  constexpr float kSeconds = 2;
  const Ref<PM_Airplane_Propeller> blades = propeller ? propeller->propeller : nullptr;
  // The time is read only once the blades are known to be broken. Blades broken for 1.5 s leave
  // the biplane whole, and at 2.1 s it breaks.
  return blades && blades->broken() && blades->breakTime().Seconds() > kSeconds;
}

void zvDroneBreakableObject::LogDamage() { LogError("total drone damage {}", damageSustained); }

void zvDroneBreakableObject::BreakBlades() {
  // These are the zones that can be told to break; RotorLost reads the drone's own rotor list
  // instead.
  for (const Ref<zvDroneRotorZone>& rotor : rotors) {
    if (rotor) rotor->BreakBlades();
  }
}

bool zvDroneBreakableObject::RotorLost() {
  constexpr float kSeconds = 6;
  if (!drone) return false;
  // IndexWhere yields a negative index when nothing matches. One rotor must pass the limit by
  // itself: two that broke 4 s ago do not add up to 8.
  return drone->rotors.IndexWhere([](const Ref<zvDroneRotor>& rotor) {
    return rotor && rotor->broken && rotor->breakTime->Seconds() > kSeconds;
  }) >= 0;
}

void zvHeliBreakableObject::LogDamage() { LogError("total heli damage {}", damageSustained); }

void zvHeliBreakableObject::BreakBlades() {
  for (const Ref<zvHeliRotorZone>& rotor : rotors) {
    if (rotor) rotor->BreakBlades();
  }
}

bool zvHeliBreakableObject::RotorLost() {
  constexpr float kSeconds = 6;
  // Only the main rotor is examined, although BreakBlades breaks the zones of every listed rotor.
  const Ref<zvHeliMainRotor> rotor = helicopterController ? helicopterController->mainRotor : nullptr;
  return rotor && rotor->broken && rotor->breakTime->Seconds() > kSeconds;
}

// Cars and bikes.

void zvGroundVehicleBreakableObject::Enabled() {
  Base::Enabled();
  // The report comes from the subclass's controller and is null without one; such a vehicle can
  // still be broken by gunfire.
  if (Event<>* report = ImpactReport()) report->AddOnce(this, &Self::OnVehicleImpact);
}

void zvGroundVehicleBreakableObject::Disabled() {
  Base::Disabled();
  if (Event<>* report = ImpactReport()) report->Remove(this, &Self::OnVehicleImpact);
}

void zvGroundVehicleBreakableObject::BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) {
  const float shot = impact.projectile ? impact.projectile->damage() : 0;
  damageSustained += shot + impactMultiplier * Length(impact.impactForce);
  // Denting comes before the break tests and does not depend on them, so even a hit too weak to
  // wreck the vehicle leaves its mark.
  Dent(impact);
  if (BreakOnBallistics) BreakObject();
  // The test for a positive threshold turns wear off at 0 or less, unlike on aircraft.
  // BreakOnBallistics still wrecks the vehicle at the first hit.
  if (ballisticBreakThreshold > 0 && damageSustained > ballisticBreakThreshold) BreakObject();
}

void zvGroundVehicleBreakableObject::BreakObject() {
  if (broken) return;
  // Hinged parts such as doors come off at the next step.
  for (const Ref<Joint>& joint : GetAllInChildren<Joint>()) {
    // With both limits at zero, the slightest load on the joint snaps it. Unparenting then stops
    // the part from following the vehicle's hierarchy.
    joint->breakForce = 0;
    joint->breakTorque = 0;
    joint->Owner()->SetParent(nullptr);
  }
  if (wheelPrefab) {
    for (const Ref<SceneObject>& at : wheelLocations) {
      if (at) Instantiate(wheelPrefab, at->Position(), at->Rotation());
    }
  }
  if (vehicleSystem) vehicleSystem->SetActiveState(zvVehicleActiveState::DESTROYED);
  zvContainerBreakableObject::BreakObject();
}

// Worked example: 20 down with 5 sideways has speed 20.6 and a downward share of 0.97, so it
// wrecks. 15 down with 15 sideways is faster at 21.2, but its share of 0.71 is under 0.8, so it
// does not.
bool zvGroundVehicleBreakableObject::IsWreckingCrash(const Vec3& localVelocity) {
  constexpr float kLeast = 0.00001f;
  constexpr float kDownward = 0.8f;  ///< Within about 37 degrees of straight down.
  constexpr float kWreckingSpeed = 18;
  // Speeds up to minVelocity count as no crash. The rest is turned into world space, because
  // straight down is a world direction and the vehicle may be tilted or upside down.
  const Vec3 world = Length(localVelocity) > minVelocity
                         ? (Controller() ? Controller()->Owner()->DirectionToWorld(localVelocity) : localVelocity)
                         : Vec3(0);
  const float speed = Length(world);
  // Avoids dividing by zero; the zero direction then fails the downward test.
  const Vec3 direction = speed > kLeast ? world / speed : Vec3(0);
  return Dot(direction, -kUp) > kDownward && speed > kWreckingSpeed;
}

void zvGroundVehicleBreakableObject::OnVehicleImpact() {
  // The event carries no data, so the velocity is fetched from the controller while the report is
  // being handled.
  if (Controller() && IsWreckingCrash(ReportedVelocity())) BreakObject();
}

void zvVehicleBreakableObject::Dent(const zvBallisticImpact& impact) {
  if (vehicleDamage) vehicleDamage->ProcessExternalImpact(impact.pos, impact.impactVelocity);
}

Component* zvVehicleBreakableObject::Controller() { return vehicleController.Get(); }

// Points into the controller, which keeps ownership; callers test for null before they subscribe
// or unsubscribe.
Event<>* zvVehicleBreakableObject::ImpactReport() { return vehicleController ? &vehicleController->onImpact : nullptr; }

Vec3 zvVehicleBreakableObject::ReportedVelocity() {
  return vehicleController ? vehicleController->m_sumImpactVelocity : Vec3(0);
}

// The same hooks as for cars, written again because the damage and controller types differ.
void zvBMXBreakableObject::Dent(const zvBallisticImpact& impact) {
  if (vehicleDamage) vehicleDamage->ProcessExternalImpact(impact.pos, impact.impactVelocity);
}

Component* zvBMXBreakableObject::Controller() { return vehicleController.Get(); }

Event<>* zvBMXBreakableObject::ImpactReport() { return vehicleController ? &vehicleController->onImpact : nullptr; }

Vec3 zvBMXBreakableObject::ReportedVelocity() {
  return vehicleController ? vehicleController->m_sumImpactVelocity : Vec3(0);
}

void zvCollectableTokenBreakableObject::BallisticImpact(const zvBallisticImpact& /*impact*/,
                                                        float /*impactMultiplier*/) {
  // The strength of the hit plays no part: the flag alone decides, and no damage is added up.
  if (BreakOnBallistics) BreakObject();
}

void zvCollectableTokenBreakableObject::ExplosiveImpact(const zvExplosionImpact& /*impact*/) {
  if (BreakOnExplosion) BreakObject();
}

void zvCollectableTokenBreakableObject::BreakObject() {
  // The base runs while the token is still active, and only then is it hidden.
  zvBreakableObject::BreakObject();
  Owner()->SetActive(false);
}

void zvCollectableTokenBreakableObject::CollisionBegan(const Collision& collision) {
  if (broken) return;
  const Ref<zvObject> other = zvObject::FindzvObjectForBody(collision.body);
  // Contacts with bodies that belong to no zvObject, or to one that is not a player, are ignored.
  if (other && other->isPlayer()) BreakObject();
}

void zvCollectableTokenBreakableObject::TriggerBegan(const Ref<Collider>& other) {
  if (broken || !other) return;
  // Searches upward because the touching collider may sit on a child of the player's object.
  // Together with CollisionBegan this covers both solid and trigger colliders.
  const Ref<zvObject> found = zvObject::ScanUpwardForzvObject(other->Owner());
  if (found && found->isPlayer()) BreakObject();
}

}  // namespace game
