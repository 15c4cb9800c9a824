/*
 * Runs a bite through the hit test that bullets use. ProcessImpacts fills in a detection request
 * for the collision component on the same object, and the projectile beside it reports the hits,
 * which Relay passes on through OnImpact.
 */
#include "game/weapons/ballistics/shark_jaw_impact_detection.h"

#include "game/weapons/ballistics/bullet_collision.h"

namespace game {

ZV_DESCRIBE(zvSharkJawImpactDetection, "zvBallistics") { ZV_FIELDS(OnImpact, radius); }

Ref<zvBulletCollision> zvSharkJawImpactDetection::bulletCollision() {
  if (!_bulletCollision) _bulletCollision = Get<zvBulletCollision>();
  return _bulletCollision;
}

Ref<zvProjectile> zvSharkJawImpactDetection::projectile() {
  if (!_projectile) _projectile = Get<zvProjectile>();
  return _projectile;
}

void zvSharkJawImpactDetection::ProcessImpacts(const List<int>& ignoreIds, const Vec3& origin, const Vec3& direction,
                                               float distance) {
  if (!bulletCollision() || !projectile()) return;
  projectile()->GatherProjectileComponents();
  // Subscribed before the test below, so hits raised while it runs are relayed.
  projectile()->OnImpact.AddOnce(this, &zvSharkJawImpactDetection::Relay);
  zvBallisticImpactDetection bid;
  bid.from = origin;
  // Expects a direction of unit length: with length 2 and distance 1 the segment would be 2 long
  // while detectionDistance says 1.
  bid.to = origin + direction * distance;
  bid.vel = direction * projectile()->bulletData.muzzleVelocity;
  bid.ignoreObj = ignoreIds;
  bid.detectionDistance = distance;
  bid.checkAsList = true;
  bid.isProjectile = false;
  bid.useNormalFactor = false;
  bid.ignoreShark = true;
  bulletCollision()->ProcessBallisticCollision(bid);
}

}  // namespace game
