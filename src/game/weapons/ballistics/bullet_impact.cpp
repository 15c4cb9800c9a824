/*
 * Carries out what follows a projectile's impact and its end. On an impact `MakeImpact` sizes the
 * hit, pushes the body, tells the receiver and shows the effect for the surface. On the end, the
 * other two components free the trail from the projectile and remove it after a delay, and
 * `zvBulletDestroy` can also hide and switch off the projectile. The handlers are hooked up in
 * `Initialize`, and a flag lets the end handlers act once.
 */
#include "game/weapons/ballistics/bullet_impact.h"

#include "game/core/dispatcher.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/weapons/ballistics/bullet_message.h"

namespace game {

ZV_DESCRIBE(zvImpactDefinition, "zvBallistics") { ZV_FIELDS(name, useManager, emitterRef); }
ZV_DESCRIBE(zvBulletImpact, "zvBallistics") {
  ZV_FIELDS(applyImpactEffects, impactDefinitions, maximumImpactRadius, impactFalloff, applyImpactForce,
            impactMultiplier, applyBallisticImpact, defaultToSource);
}
ZV_DESCRIBE(zvBulletDestroy, "zvBallistics") {
  ZV_FIELDS(hideVisual, visual, removeTrail, trailParent, removeTrailDelay, removeProjectile, removeProjectileDelay);
}
ZV_DESCRIBE(zvTrailManagerComponent, "zvBallistics") { ZV_FIELDS(trailParent, removeTrailDelay); }

namespace {

/// A shorter rest of the wait than this is not waited for.
constexpr int kLeastWait = 2;

}  // namespace

void zvBulletImpact::Initialize() {
  zvProjectileComponent::Initialize();
  for (const zvImpactDefinition& definition : impactDefinitions) {
    // Of two definitions with the same name, the first one counts.
    if (!definitionsByName.Contains(definition.name)) definitionsByName[definition.name] = definition;
  }
  if (hasProjectile) projectile->OnImpact.AddOnce(this, &zvBulletImpact::MakeImpact);
}

// Takes its own copy of the impact, so the radius set here reaches the receiver and the message
// but not the other handlers.
void zvBulletImpact::MakeImpact(zvBallisticImpact impact) {
  const float speed = Length(impact.impactVelocity);
  const float muzzle = bulletData() ? bulletData()->muzzleVelocity : 0;
  // A head-on hit at the muzzle's speed reads the curve near 1; a stopped one reads nothing.
  const float ratio = speed > 0 ? muzzle / speed : 0;
  // The angle counts twice, since `impactVelocity` already holds `normalDot`: a shot at the
  // muzzle's speed with 0.5 reads the curve at 2, and the result is halved again.
  impact.impactRadius = std::abs(impact.normalDot) * impactFalloff.Evaluate(ratio) * maximumImpactRadius;

  if (impact.hasBody() && applyImpactForce)
    impact.body->AddForceAtPosition(impact.impactForce * impactMultiplier, impact.pos, impact.mode);
  if (applyBallisticImpact) {
    // `hasReceiver` checks the component behind the raw pointer before it is used. The message
    // below goes out with or without a receiver.
    if (impact.hasReceiver()) impact.receiver->BallisticImpact(impact, impactMultiplier);
    SendBulletMessage(impact, impactMultiplier);
  }
  if (!applyImpactEffects) return;

  const zvImpactDefinition* definition = definitionsByName.Find(impact.name);
  if (!definition) definition = definitionsByName.Find("default");
  if (!definition) {
    LogError("bullet impact without a \"default\" definition on {}", Owner()->Path());
    return;
  }
  // A copy, so that changing the material for this hit leaves the stored definition as it was.
  zvEmitterRef effect = definition->emitterRef;
  // A surface called "wood" shows the manager's "wood" when there is one.
  if (effect.material != impact.name && defaultToSource &&
      zvEmitterManager::ManagerHasMaterial(effect.manager, impact.name))
    effect.material = impact.name;
  zvEmitterManager::Emit(effect.manager, effect.material, impact.pos, impact.normal);
  if (!effect.useDrop) return;
  // The size is a diameter: a radius of 0.03 draws a mark 0.06 wide.
  if (const auto material = zvEmitterManager::GetEmitterMaterial(effect))
    material->DrawDrop(impact.pos, impact.normal, Cross(impact.shot, impact.normal), 2 * impact.impactRadius);
}

void zvBulletDestroy::Initialize() {
  zvProjectileComponent::Initialize();
  // The projectile must outlast its trail: delays of 500 for the projectile and 2000 for the trail
  // make both 2000.
  if (removeTrail && removeProjectileDelay < removeTrailDelay) removeProjectileDelay = removeTrailDelay;
  hasTrailRenderer = trailParent && removeTrail;
  if (hasProjectile) projectile->OnEndProjectile.AddOnce(this, &zvBulletDestroy::EndProjectile);
}

void zvBulletDestroy::EndProjectile() {
  if (std::exchange(ended, true)) return;
  if (hideVisual && visual) visual->SetActive(false);
  // Detached first, so that switching off the projectile does not take the fading trail with it.
  if (hasTrailRenderer) trailParent->SetParent(nullptr);
  zvDispatcher::Invoke(StartTask(*this, Remove()));
}

Routine zvBulletDestroy::Remove() {
  int waited = 0;
  if (removeTrail) {
    co_await Milliseconds(removeTrailDelay);
    if (trailParent) Destroy(trailParent);
    waited = removeTrailDelay;
  }
  if (!removeProjectile) co_return;
  // Both delays count from the end of the shot: with 500 for the trail and 1200 for the
  // projectile, 700 are left to wait.
  if (const int rest = removeProjectileDelay - waited; rest >= kLeastWait) co_await Milliseconds(rest);
  // Switched off, not destroyed: a launcher may fire it again.
  if (projectile) {
    projectile->Owner()->SetActive(false);
  } else {
    LogError("- couldnt destroy projectile  the projectile is gone");
  }
}

void zvTrailManagerComponent::Initialize() {
  zvProjectileComponent::Initialize();
  if (hasProjectile) projectile->OnEndProjectile.AddOnce(this, &zvTrailManagerComponent::EndProjectile);
  hasTrailRenderer = static_cast<bool>(trailParent);
}

void zvTrailManagerComponent::EndProjectile() {
  // The flag is set even when there is no trail, so a repeated end returns here as well.
  if (std::exchange(trailEnded, true) || !hasTrailRenderer) return;
  trailParent->SetParent(nullptr);
  zvDispatcher::Invoke(StartTask(*this, RemoveTrail()));
}

Routine zvTrailManagerComponent::RemoveTrail() {
  co_await Milliseconds(removeTrailDelay);
  // Checked again, because the trail may have gone during the wait.
  if (trailParent) Destroy(trailParent);
}

}  // namespace game
