/*
 * Carries shots, blasts and scripted damage through to an avatar's controller, events and health.
 * Each kind of hit finds the avatar through the physiology, builds an impact, gives it to the
 * active controller and to the memo system, and then takes health through one shared helper. An
 * absent avatar, controller or entity only skips the step that needs it. Shots and scripted damage
 * can be turned into an instant kill by the saved game mode; blasts cannot.
 */
#include "game/npc/bots/health_manager.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/core/events/memo_system.h"
#include "game/save/saved_game_mode.h"
#include "game/weapons/ballistics/explosion_impact.h"
#include "game/weapons/ballistics/projectile.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_options.h"

namespace game {

ZV_DESCRIBE(zvMEDSProfile, "zvMEDS") { ZV_FIELDS(maxEnergy, maxHealth); }

namespace {

// Damage of 50 gives an impact radius of 0.5.
constexpr float kRadiusPerDamage = 0.01f;
/// A body takes a shot over less than the effect's radius.
constexpr float kBodyImpactRadiusShare = 0.75f;

Ref<zvAvatar> AvatarOf(const Ref<zvAvatarPhysiology>& physiology) {
  return physiology ? physiology->avatar() : nullptr;
}

// Null at any missing link, so callers need just one test.
Ref<zvAvatarController> ActiveOf(const Ref<zvAvatar>& avatar) {
  const auto controllers = avatar ? avatar->controllerManager() : nullptr;
  return controllers ? controllers->activeController : nullptr;
}

void Hurt(const Ref<zvAvatar>& avatar, float damage) {
  // Not clamped here: 25 damage on 10 health passes -15 to SetHealth. Code that tests for death
  // should therefore compare with zero or less, as the bot's respawn does.
  if (const auto entity = avatar ? avatar->avatarEntity() : nullptr) entity->SetHealth(entity->health() - damage);
}

}  // namespace

float zvHealthManager::GetDamageMultiplier(zvPhysiologyDamageTier tier) {
  // A projectile of 20 damage takes 14 from the body, 60 from the head and 4 from a small limb. A
  // tier not listed here falls through to 1 and leaves damage unchanged.
  switch (tier) {
    case zvPhysiologyDamageTier::BODY: return 0.7f;
    case zvPhysiologyDamageTier::HEAD: return 3;
    case zvPhysiologyDamageTier::EYE: return 4;
    case zvPhysiologyDamageTier::LIMB: return 0.4f;
    case zvPhysiologyDamageTier::LIMB_SMALL: return 0.2f;
    case zvPhysiologyDamageTier::SHARK: return 0.04f;
    case zvPhysiologyDamageTier::PIG: return 0.2f;
    case zvPhysiologyDamageTier::PIG_RUMP: return 0.05f;
  }
  return 1;
}

void zvHealthManager::ProcessBallisticImpact(const zvBallisticImpact& impact, zvPhysiologyDamageTier tier,
                                             float impactMultiplier) {
  if (!physiology) return;
  const Ref<zvAvatar> avatar = AvatarOf(physiology);
  zvMEMOImpactEvent event;
  event.message = "body impact";
  event.location = impact.pos;
  // Damage is left at 0 for now, because the rig's options are given this impact while the final
  // figure is still being worked out. The multiplier passed in scales the push alone; the tier
  // scales the damage alone.
  event.impact = {.worldPosition = impact.pos,
                  .impactForce = impact.impactForce * impactMultiplier,
                  .mode = impact.mode,
                  .impactRadius = impact.impactRadius * kBodyImpactRadiusShare,
                  .impactVelocity = impact.impactVelocity,
                  .damage = 0};
  // An impact without a projectile does no damage of its own, yet still pushes and is still
  // reported.
  float damage = GetDamageMultiplier(tier) * (impact.projectile ? impact.projectile->damage() : 0);
  const auto rig = avatar ? avatar->rigManager() : nullptr;
  if (rig && rig->hasOptions()) damage = rig->rigOptions->ModifyDamage(damage, event.impact);
  // Filled in after the rig has had its say, and before the controller and the event get the
  // impact, so both see the same figure that health loses.
  event.impact.damage = damage;
  if (const auto active = ActiveOf(avatar)) active->ApplyImpact(event.impact);
  if (physiology->MEMOSystem()) {
    physiology->MEMOSystem()->DispatchLocationMEMO(event);
  } else {
    LogError("NO MEMO MAMAGER FOUND");
  }
  // A shot whose damage was brought down to 0 does not kill. The early return keeps the damage
  // from being taken a second time on top of the kill.
  if (zvSavedGameMode::instantKill() && zvSavedGameMode::applyUseGameModeSettings() && damage > 0) {
    return InstantKill();
  }
  Hurt(avatar, damage);
}

void zvHealthManager::InflictDamage(float value, const Vec3& position) {
  const Ref<zvAvatar> avatar = AvatarOf(physiology);
  zvMEMOImpactEvent event;
  event.message = "damage impact";
  event.location = position;
  // Unlike a shot's, this impact reports 0 damage throughout; the value reaches health directly
  // and shows in the impact only through its radius.
  event.impact = {.worldPosition = position,
                  .impactForce = kUp,
                  .mode = ForceMode::Force,
                  .impactRadius = value * kRadiusPerDamage,
                  .impactVelocity = kUp,
                  .damage = 0};
  if (physiology && physiology->MEMOSystem()) {
    physiology->MEMOSystem()->DispatchLocationMEMO(event);
  } else {
    LogError("NO MEMO MAMAGER FOUND");
  }
  // With no physiology the avatar is null, so after the logged error neither this nor the health
  // step does anything.
  if (const auto active = ActiveOf(avatar)) active->ApplyImpact(event.impact);
  if (zvSavedGameMode::instantKill() && zvSavedGameMode::applyUseGameModeSettings() && value > 0) {
    return InstantKill();
  }
  Hurt(avatar, value);
}

void zvHealthManager::ExplosiveImpact(const zvExplosionImpact& impact) {
  // A blast without data is ignored altogether, with no push and no event.
  if (!physiology || !impact.data) return;
  const zvBodyExplosiveImpact body{.worldPosition = impact.position,
                                   .impactForce = impact.explosionForce(),
                                   .mode = impact.forceMode(),
                                   .explosionRadius = impact.explosionRange(),
                                   .upwardModifier = impact.upwardsModifier(),
                                   .damage = 0};
  const Ref<zvAvatar> avatar = AvatarOf(physiology);
  if (const auto active = ActiveOf(avatar)) active->ApplyExplosiveImpact(body);
  zvMEMOExplosiveImpactEvent event;
  event.message = "body impact";
  event.location = impact.position;
  event.impact = body;
  if (physiology->MEMOSystem()) {
    physiology->MEMOSystem()->DispatchLocationMEMO(event);
  } else {
    LogError("NO MEMO MAMAGER FOUND");
  }
  // No instant kill here: a blast takes only its fall-off's damage.
  if (impact.data->applyDamage && avatar && avatar->controllerManager()) {
    // The fall-off is measured from the avatar's core position to the blast's centre, which is why
    // a controller manager is required for damage though not for the event.
    Hurt(avatar, impact.data->GetDamage(avatar->controllerManager()->GetCorePosition(), impact.position));
  }
}

void zvHealthManager::InstantKill() {
  const Ref<zvAvatar> avatar = AvatarOf(physiology);
  // Takes exactly the health that is left, so 80 less 80 gives 0, with no rig or tier involved.
  if (const auto entity = avatar ? avatar->avatarEntity() : nullptr) Hurt(avatar, entity->health());
}

}  // namespace game
