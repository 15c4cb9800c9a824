/*
 * Runs a cycle of offers. LateFrame watches the stopwatch and makes an offer once the interval has
 * passed; the offer stands until an avatar enters the detection, which withdraws it, restarts the
 * watch and has the options hand over a tool. `spawnAvailable` divides the two halves: an offer is
 * made only while it is off and taken only while it is on.
 */
#include "game/core/tools/tool_spawner.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/core/lists.h"
#include "game/core/tools/tool_spawner_component.h"
#include "game/core/tools/tools_options.h"
#include "game/props/avatar_prop_manager.h"

namespace game {

ZV_DESCRIBE(zvToolSpawner, "zvTools") {
  ZV_FIELDS(onSpawnReady, onSpawnCollect, onSpawnFailCollect, toolsOptions, useLabel, seekLabel, maxSpawn,
            spawnInterval, spawnTransform, activeComponents, avatarDetection, allowNPCs);
  ZV_OPERATIONS(Reset, ActivateSpawn);
}
ZV_DESCRIBE(zvToolDispencer, "zvTools") {}

void zvToolSpawner::Initialize() {
  if (!avatarDetection) avatarDetection = GetInChildren<zvAvatarDetection>(Inactive::Include);
  if (avatarDetection) {
    avatarDetection->onAvatarEnter.Add(this, &Self::OnAvatarEnter);
  } else {
    LogError("zvTool Spawner no trigger found");
  }
  GatherSpawnerComponents();
  Reset();
}

void zvToolSpawner::GatherSpawnerComponents() {
  for (const auto& component : GetAll<zvToolSpawnerComponent>()) {
    component->toolSpawner = this;
    component->Init();
  }
}

void zvToolSpawner::LateFrame() {
  Base::LateFrame();
  // The watch runs on while an offer stands, so this calls ActivateSpawn every frame until a taker
  // comes, and its first line turns the repeats away.
  if (inited && !spawnFinished && _spawnTime.Seconds() > spawnInterval) ActivateSpawn();
}

void zvToolSpawner::Reset() {
  spawnAvailable = false;
  _spawnTime.Restart();
  SetAllActive(activeComponents, false);
}

void zvToolSpawner::ActivateSpawn() {
  if (spawnAvailable) return;
  SetAllActive(activeComponents, true);
  onSpawnReady();
  spawnAvailable = true;
}

void zvToolSpawner::OnAvatarEnter(const Ref<zvAvatarControllerManager>& controllerManager) {
  if (!spawnAvailable) return;
  // The offer is spent before the avatar is looked at, so one with full hands costs a whole
  // interval too.
  Reset();
  // With maxSpawn at 10, the tenth taker leaves 10 > 10 false and the eleventh ends the offers.
  if (++totalSpawned > maxSpawn) spawnFinished = true;
  ApplyToAvatar(controllerManager->avatar());
}

void zvToolSpawner::ApplyToAvatar(const Ref<zvAvatar>& avatar) {
  if (!allowNPCs && !avatar->isControlledByPlayer) return;
  if (!avatar->propManager() || !avatar->propManager()->handsEmpty()) return onSpawnFailCollect();

  const int item = useLabel ? toolsOptions->GetIdForLabel(seekLabel) : zvToolsOptions::kAnyItem;
  toolsOptions->ApplyToAvatar(avatar, spawnTransform, item);
  onSpawnCollect();
}

}  // namespace game
