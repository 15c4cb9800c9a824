#include "game/npc/town/npc_light_spawner.h"

#include "game/npc/alligators/alligator.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvNPCLightSpawner, "zvNPC") {
  ZV_FIELDS(maxInterval, minInterval, spawnRange, npcPrefab, spawnLocation, initSpawn, spawnType, useWayPoints);
  ZV_OPERATIONS(SpawnNPC, CheckSpawning);
}
ZV_DESCRIBE(zvRotateEgg, "zvNPC") {}
ZV_DESCRIBE(zvSeekTargetNPC, "zvNPC") { ZV_FIELDS(npcCheckRange); }

void zvNPCLightSpawner::SpawnNPC() {}
void zvNPCLightSpawner::CheckSpawning() {}
Routine zvNPCLightSpawner::CheckSpawningProcess() { co_return; }
void zvNPCLightSpawner::Started() {}
Ref<SceneObject> zvNPCLightSpawner::Make(const Vec3&, const Quat&) { return nullptr; }
void zvRotateEgg::Started() { t = Owner(); }
void zvRotateEgg::Frame() {}
void zvSeekTargetNPC::UpdateTargeting() {}
void zvSeekTargetNPC::CheckForOtherTargets() {}

}  // namespace game
