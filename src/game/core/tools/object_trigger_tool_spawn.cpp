/*
 * Listens to a trigger and drops a tool with an effect at the spawn location, limited by a count
 * and by the time since the last drop.
 */
#include "game/core/tools/object_trigger_tool_spawn.h"

#include "game/core/tools/tools_options.h"
#include "game/environment/effects/emitter_manager.h"
#include "game/mechanics/setpieces/trigger_object_detection.h"

namespace game {

ZV_DESCRIBE(zvObjectTriggerToolSpawn, "zvTools") {
  ZV_FIELDS(toolsOptions, triggerObjectDetection, spawnLocation, managerId, emitterId, spawnInterval, maxSpawn);
}

void zvObjectTriggerToolSpawn::Started() {
  // The first drop must wait out the interval too, counted from here.
  _spawnTime.Restart();
  if (!triggerObjectDetection) triggerObjectDetection = GetInChildren<zvTriggerObjectDetection>(Inactive::Include);
  if (!triggerObjectDetection) return LogError("zvTool Spawner no trigger found");
  triggerObjectDetection->onObjectEnter.Add(this, &Self::OnObjectEnter);
}

void zvObjectTriggerToolSpawn::OnObjectEnter(const Ref<zvObject>& /*object*/) {
  // An entry that comes too early is dropped, not queued, and does not restart the wait. With an
  // interval of 3, exactly 3 seconds is still too early.
  if (totalSpawned > maxSpawn || _spawnTime.Seconds() <= spawnInterval) return;
  ++totalSpawned;
  toolsOptions->SpawnTool(spawnLocation->Position(), spawnLocation->Rotation());
  zvEmitterManager::Emit(managerId, emitterId, spawnLocation);
  _spawnTime.Restart();
}

}  // namespace game
