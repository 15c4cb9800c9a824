/*
 * Spawns a trail object at start and then moves it each frame to the terrain height below the
 * target. Nothing moves until both the target and the trail exist.
 */
#include "game/environment/effects/terrain_trail.h"

#include "game/environment/terrain/terrain_utility.h"

namespace game {

ZV_DESCRIBE(zvTerrainTrail, "zvEffects") {
  ZV_FIELDS(trailPrefab, trail, hLimit, selfTarget, target, lastHeight, killTrailOnDisable);
  ZV_OPERATIONS(SetKillTrailOnDisable);
}

void zvTerrainTrail::Started() {
  if (selfTarget) {
    // Replaces a target that was assigned beforehand.
    target = Owner();
    lastHeight = Owner()->Position().y;
  }
  if (trailPrefab) trail = Instantiate(trailPrefab, Owner()->Position(), kIdentity);
}

void zvTerrainTrail::Frame() {
  constexpr float kOutOfSight = -100;
  if (!target || !trail) return;
  const Vec3 at = target->Position();
  const float ground = zvTerrainUtility::GroundHeight(at);
  if (at.y < ground + hLimit) {
    lastHeight = ground;
    trail->SetPosition({at.x, ground, at.z});
  } else {
    // Hiding only sinks the trail, so it stays active and keeps following sideways.
    trail->SetPosition({at.x, kOutOfSight, at.z});
  }
}

void zvTerrainTrail::Disabled() {
  if (killTrailOnDisable && trail) Destroy(trail);
}

}  // namespace game
