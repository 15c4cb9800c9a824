/*
 * Registers the fields of an explosion asset and computes its damage at a point, which is zero
 * when damage is off or the point lies beyond noDamageDistance.
 */
#include "game/weapons/ballistics/explosion_data.h"

#include "engine/audio/audio_clip.h"

namespace game {

ZV_DESCRIBE(zvExplosionData, "zvWeapons") {
  ZV_FIELDS(explosionPrefab, explosionSound, explosionSoundRange, useWorldUp, explosionForce, explosionRange,
            upwardsModifier, forceMode, forceRagdoll, forceRagdollRange, detectObjects, detectRigidbodies,
            rigidbodyDetectionRange, explosionMask, explosiveLayer, applyDamage, maxDamage, noDamageDistance,
            useFalloff, damageFalloff);
}

float zvExplosionData::GetDamage(const Vec3& pos, const Vec3& impactPos) const {
  if (!applyDamage) return 0;
  const float distance = Distance(impactPos, pos);
  if (distance > noDamageDistance) return 0;
  const float t = Clamp01(distance / noDamageDistance);
  // Without the curve the fall is linear: at 2 m of 5, t is 0.4 and 200 becomes 120. The curve's
  // value is not clamped here, so one above 1 exceeds maxDamage.
  const float factor = useFalloff ? damageFalloff.Evaluate(t) : 1 - t;
  return factor * maxDamage;
}

}  // namespace game
