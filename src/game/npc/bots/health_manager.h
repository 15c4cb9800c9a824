#pragma once

#include "game/body/limb.h"
#include "game/body/physiology/physiology_component.h"
#include "game/core/scriptable_object.h"
#include "game/prelude.h"
#include "game/weapons/ballistics/ballistic_impact.h"

namespace game {

struct zvExplosionImpact;

/// The energy and health that a character's mind starts with.
class zvMEDSProfile : public zvScriptableObject {
  ZV_TYPE(zvMEDSProfile, zvScriptableObject);

 public:
  int maxEnergy = 100;
  int maxHealth = 100;
};

/// Turns what hits an avatar into damage.
class zvHealthManager : public zvAvatarPhysiologyComponent {
 public:
  /// A blast's push handed to the active controller, told to the avatar's events, and its fall-off's damage taken.
  void ExplosiveImpact(const zvExplosionImpact& impact);
  /// A shot's damage by where it struck, handed to the active controller and taken from health.
  void ProcessBallisticImpact(const zvBallisticImpact& impact, zvPhysiologyDamageTier tier, float impactMultiplier);
  /// Scripted damage, as of a damage volume.
  void InflictDamage(float value, const Vec3& position);
  /// The avatar's health to zero, so that it dies at once.
  void InstantKill();
  static float GetDamageMultiplier(zvPhysiologyDamageTier tier);
};

}  // namespace game
