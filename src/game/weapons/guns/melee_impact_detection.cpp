/*
 * Turns the motion of a melee weapon or rotor blade into the same ballistic hit test that shots
 * use. Each detection describes a short segment with a velocity and hands it to the bullet
 * collision component on the same object. The swung weapon derives its segment from the striking
 * part and its heading from the tip's movement since the previous detection, while the rotor takes
 * both from its caller. The named weapons add no behaviour of their own.
 */
#include "game/weapons/guns/melee_impact_detection.h"

#include "game/props/prop_item.h"
#include "game/weapons/ballistics/bullet_collision.h"

namespace game {

ZV_DESCRIBE(zvMeleeImpactDetection, "zvWeapons") {
  ZV_FIELDS(impactSource, detectionDistance, initialVelocity, useAttackStrengthCurve, attackStrengthCurve);
}
ZV_DESCRIBE(zvAxeImpactDetection, "zvWeapons") {}
ZV_DESCRIBE(zvBaseballBatImpactDetection, "zvWeapons") {}
ZV_DESCRIBE(zvBreakableImpactDetection, "zvWeapons") {}
ZV_DESCRIBE(zvKeyboardImpactDetection, "zvWeapons") {}
ZV_DESCRIBE(zvKnifeImpactDetection, "zvWeapons") {}
ZV_DESCRIBE(zvUmbrellaImpactDetection, "zvWeapons") {}
ZV_DESCRIBE(zvMugImpactDetection, "zvWeapons") {}
ZV_DESCRIBE(zvRotorBladeImpactDetection, "zvWeapons") {}

namespace {

constexpr float kSlowestStrike = 0.1f;  ///< Metres per second below which a strike hurts nothing.

}  // namespace

Ref<zvBulletCollision> zvMeleeImpactDetection::bulletCollision() {
  // Looked up on first use and then kept; while the component is missing, every call searches
  // again.
  if (!_bulletCollision) _bulletCollision = Get<zvBulletCollision>();
  return _bulletCollision;
}

Ref<zvProjectile> zvMeleeImpactDetection::projectile() {
  if (!_projectile) _projectile = Get<zvProjectile>();
  return _projectile;
}

Ref<zvPropItem> zvMeleeImpactDetection::myProp() {
  if (!_prop) _prop = Get<zvPropItem>();
  return _prop;
}

void zvMeleeImpactDetection::ProcessImpacts(const List<int>& ignoreObjs, const Vec3& direction, float attackFraction) {
  if (!impactSource || !projectile()) return;
  projectile()->GatherProjectileComponents();
  if (!bulletCollision()) return;
  // Without a curve the elapsed share is itself the strength: halfway through an attack, at 30
  // m/s, the strike carries 15 m/s.
  const float strength = useAttackStrengthCurve ? attackStrengthCurve.Evaluate(attackFraction) : attackFraction;
  const float speed = initialVelocity * strength;
  if (speed < kSlowestStrike) return;
  const Vec3 position = impactSource->Position();
  const Vec3 forward = impactSource->Forward();
  const Vec3 tip = position + forward * detectionDistance;
  const Vec3 swipe = tip - lastSwipe;
  // The strike goes the way the tip has moved; held still, it keeps the caller's direction.
  const Vec3 heading = Length(swipe) > 0 ? Normalized(swipe) : direction;
  zvBallisticImpactDetection bid;
  // The segment starts behind the striking part, so something already overlapping it is still
  // crossed. At 0.4 m it runs from 0.2 m behind to 0.4 m ahead, 0.6 m in all.
  bid.from = position - forward * detectionDistance * 0.5f;
  bid.to = tip;
  bid.vel = heading * speed;
  bid.ignoreObj = ignoreObjs;
  bid.detectionDistance = detectionDistance;
  bid.checkAsList = true;
  bid.isProjectile = false;
  bid.useNormalFactor = false;
  // Stored only when a strike is really tested; a step that returned early leaves the older tip as
  // the start of the next swipe.
  lastSwipe = tip;
  bulletCollision()->ProcessBallisticCollision(bid);
}

Ref<zvBulletCollision> zvRotorBladeImpactDetection::bulletCollision() {
  if (!_bulletCollision) _bulletCollision = Get<zvBulletCollision>();
  return _bulletCollision;
}

Ref<zvProjectile> zvRotorBladeImpactDetection::projectile() {
  if (!_projectile) _projectile = Get<zvProjectile>();
  return _projectile;
}

// The direction should have unit length, since it scales both the reach and the speed. Unlike a
// swing, this has no lowest speed, and the speed is the projectile's muzzle velocity.
void zvRotorBladeImpactDetection::ProcessImpacts(const List<int>& ignoreObjs, const Vec3& start, const Vec3& direction,
                                                 float distance) {
  if (!bulletCollision() || !projectile()) return;
  projectile()->GatherProjectileComponents();
  zvBallisticImpactDetection bid;
  bid.from = start;
  bid.to = start + direction * distance;
  bid.vel = direction * projectile()->bulletData.muzzleVelocity;
  bid.ignoreObj = ignoreObjs;
  bid.detectionDistance = distance;
  bid.checkAsList = true;
  bid.isProjectile = false;
  bid.useNormalFactor = false;
  bulletCollision()->ProcessBallisticCollision(bid);
}

}  // namespace game
