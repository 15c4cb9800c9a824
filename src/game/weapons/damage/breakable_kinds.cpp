#include "game/weapons/damage/breakable_kinds.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/joint.h"
#include "game/core/objects/object.h"
#include "game/core/objects/vehicle_system.h"
#include "game/vehicles/cars/vehicle_damage.h"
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
ZV_DESCRIBE(zvVehicleBreakableObject, "zvDamage") {
  ZV_FIELDS(vehicleDamage, vehicleSystem, vehicleController, minVelocity, wheelPrefab, wheelLocations, damageSustained,
            ballisticBreakThreshold);
  ZV_OPERATIONS(OnVehicleImpact);
}
ZV_DESCRIBE(zvMINIBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvMobilityScooterBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvVROGBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvVWBreakableObject, "zvDamage") {}
ZV_DESCRIBE(zvCollectableTokenBreakableObject, "zvDamage") { ZV_FIELDS(BreakOnBallistics, BreakOnExplosion); }

void zvProjectileBreakableObject::Enabled() {
  Base::Enabled();
  if (projectile) projectile->OnImpact.AddOnce(this, &Self::OnProjectileImpact);
}

void zvProjectileBreakableObject::Disabled() {
  Base::Disabled();
  if (projectile) projectile->OnImpact.Remove(this, &Self::OnProjectileImpact);
}

void zvVehicleBreakableObject::Enabled() {
  Base::Enabled();
  if (vehicleController) vehicleController->onImpact.AddOnce(this, &Self::OnVehicleImpact);
}

void zvVehicleBreakableObject::Disabled() {
  Base::Disabled();
  if (vehicleController) vehicleController->onImpact.Remove(this, &Self::OnVehicleImpact);
}

void zvVehicleBreakableObject::BallisticImpact(const zvBallisticImpact& impact, float impactMultiplier) {
  const float shot = impact.projectile ? impact.projectile->damage() : 0;
  damageSustained += shot + impactMultiplier * Length(impact.impactForce);
  if (vehicleDamage) vehicleDamage->ProcessExternalImpact(impact.pos, impact.impactVelocity);
  if (BreakOnBallistics) BreakObject();
  if (ballisticBreakThreshold > 0 && damageSustained > ballisticBreakThreshold) BreakObject();
}

void zvVehicleBreakableObject::BreakObject() {
  if (broken) return;
  // Hinged parts such as doors come off at the next step.
  for (const Ref<Joint>& joint : GetAllInChildren<Joint>()) {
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

bool zvVehicleBreakableObject::IsWreckingCrash(const Vec3& localVelocity) const {
  constexpr float kLeast = 0.00001f;
  constexpr float kDownward = 0.8f;  ///< Within about 37 degrees of straight down.
  constexpr float kWreckingSpeed = 18;
  const Vec3 world =
      Length(localVelocity) > minVelocity
          ? (vehicleController ? vehicleController->Owner()->DirectionToWorld(localVelocity) : localVelocity)
          : Vec3(0);
  const float speed = Length(world);
  const Vec3 direction = speed > kLeast ? world / speed : Vec3(0);
  return Dot(direction, -kUp) > kDownward && speed > kWreckingSpeed;
}

void zvVehicleBreakableObject::OnVehicleImpact() {
  if (vehicleController && IsWreckingCrash(vehicleController->m_sumImpactVelocity)) BreakObject();
}

void zvCollectableTokenBreakableObject::BallisticImpact(const zvBallisticImpact& /*impact*/,
                                                        float /*impactMultiplier*/) {
  if (BreakOnBallistics) BreakObject();
}

void zvCollectableTokenBreakableObject::ExplosiveImpact(const zvExplosionImpact& /*impact*/) {
  if (BreakOnExplosion) BreakObject();
}

void zvCollectableTokenBreakableObject::BreakObject() {
  zvBreakableObject::BreakObject();
  Owner()->SetActive(false);
}

void zvCollectableTokenBreakableObject::CollisionBegan(const Collision& collision) {
  if (broken) return;
  const Ref<zvObject> other = zvObject::FindzvObjectForBody(collision.body);
  if (other && other->isPlayer()) BreakObject();
}

void zvCollectableTokenBreakableObject::TriggerBegan(const Ref<Collider>& other) {
  if (broken || !other) return;
  const Ref<zvObject> found = zvObject::ScanUpwardForzvObject(other->Owner());
  if (found && found->isPlayer()) BreakObject();
}

}  // namespace game
