/*
 * Starts at most one search at a time for a drop point round a frog that is below its creature
 * cap. The frame step picks the frog and starts the routine, which casts one downward ray a frame
 * and, on a fitting hit, makes the creature, turns it to the frog and stamps it with the player
 * number. That number is what the cap counts on later frames, and `isSpawning` holds back new
 * searches until the routine ends.
 */
#include "game/npc/wildlife/creature_spawner.h"

#include "engine/physics/queries.h"
#include "game/core/zone_detection.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/npc/wildlife/creature.h"

namespace game {

ZV_DESCRIBE(zvCreatureSpawner, "zvNPC") {
  ZV_FIELDS(creaturePrefab, spawnZones, spawnAreas, maxPerPlayer, maxTotal, lastSpawn, spawnInterval, underwaterOnly,
            minSpawnRange, maxSpawnRange, minSpawnDepth, checkSpawnDepth, spawnLayers, distanceAboveWater);
  ZV_OPERATIONS(SpawnRoutine, CheckSpawn, CheckRemoval);
}

void zvCreatureSpawner::Frame() {
  if (isSpawning || creatures.Count() > maxTotal) return;
  if (Clock::Now() - lastSpawn <= spawnInterval) return;
  // Stamped before a frog is chosen, so when each one is at its cap the next look still waits a
  // full interval.
  lastSpawn = Clock::Now();
  // Each stamp starts one search, for the first older frog that is still below its cap.
  for (const Ref<zvFrogData>& frog : zvDepreciated::zvFrogManager::GetInstance()->GetPlayerFrogs()) {
    if (SpawnedByPlayerCount(frog) >= maxPerPlayer) continue;
    Start(SpawnRoutine(frog));
    return;
  }
}

Routine zvCreatureSpawner::SpawnRoutine(Ref<zvFrogPlayer> frog) {
  if (!frog) co_return;
  float angle = _chance.Range(0.f, 360.f);
  const Vec3 centre = frog->GetLocation();
  isSpawning = true;
  // 36 tries of 10 degrees make one full circle from the random start angle; the range is drawn
  // anew for each try.
  for (int attempt = 0; attempt < kSearchTries; ++attempt) {
    const float range = _chance.Range(minSpawnRange, maxSpawnRange);
    const Vec3 start = centre + AngleAxis(angle, kUp) * kRight * range;
    const auto hit = CastRay(start, -kUp, kInfinity, spawnLayers);
    // With the frog at height 0 and `minSpawnDepth` 1, a hit at -1.5 passes and one at -0.5 fails.
    // Switching the depth check off still leaves the area test.
    if (hit && (hit->point.y < centre.y - minSpawnDepth || !checkSpawnDepth) && InArea(hit->point)) {
      // Tested again because the search spans frames and the frog may have gone since it began.
      if (frog) SpawnCreature(hit->point, frog);
      break;
    }
    angle += kSearchStep;
    co_await NextFrame();
  }
  co_await NextFrame();
  isSpawning = false;
}

Ref<zvCreature> zvCreatureSpawner::SpawnCreature(const Vec3& location, const Ref<zvFrogPlayer>& frog) {
  const Vec3 toFrog = frog->GetLocation() - location;
  // A zero vector gives no direction to look along, so a creature exactly at the frog keeps the
  // identity rotation.
  const Quat facing = LengthSquared(toFrog) > 0 ? LookRotation(toFrog, kUp) : kIdentity;
  const Ref<zvCreature> creature = SpawnCreature(location, facing);
  if (creature) creature->spawnedByPlayer = frog->playerNum();
  return creature;
}

Ref<zvCreature> zvCreatureSpawner::SpawnCreature(const Vec3& location, const Quat& rotation) {
  if (!creaturePrefab) return nullptr;
  const Ref<zvCreature> creature = Instantiate(creaturePrefab, location, rotation);
  if (creature) creatures.Add(creature);
  return creature;
}

bool zvCreatureSpawner::InZone(const Vec3& location) {
  for (const Ref<zvZoneDetection>& zone : spawnZones)
    if (zone && zone->IsValid(location)) return true;
  return false;
}

// An empty list answers false, so without an area the search spawns nothing.
bool zvCreatureSpawner::InArea(const Vec3& location) {
  for (const Ref<zvZoneDetection>& zone : spawnAreas)
    if (zone && zone->IsValid(location)) return true;
  return false;
}

int zvCreatureSpawner::SpawnedByPlayerCount(const Ref<zvFrogPlayer>& frog) {
  if (!frog) return 0;
  const int player = frog->playerNum();
  int count = 0;
  for (const Ref<zvCreature>& creature : creatures)
    if (creature && creature->spawnedByPlayer == player) ++count;
  return count;
}

}  // namespace game
