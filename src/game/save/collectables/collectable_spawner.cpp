/*
 * Throws collectables in bursts: an avatar entering the detection draws a burst size, LateFrame
 * spawns the items one at a time, and after a rest the spawner is ready again. spawnAvailable is
 * off during burst and rest, and entries in that time are dropped, not queued. A single stop watch
 * times both the gap between items and the rest, because SpawnObject restarts it with each item.
 */
#include "game/save/collectables/collectable_spawner.h"

#include "engine/physics/rigid_body.h"
#include "game/avatar/detection/avatar_detection.h"
#include "game/save/collectables/collectable_manager.h"

namespace game {

ZV_DESCRIBE(zvCollectableSpawner, "zvCollectables") {
  ZV_FIELDS(onSpawnReady, onSpawnActivate, collectableOptions, avatarDetection, minSpawnAmount, maxSpawnAmount,
            spawnLocation, spawnInterval);
  ZV_OPERATIONS(SpawnObject);
}
ZV_DESCRIBE(zvCollectableDispenser, "zvCollectables") {}
ZV_DESCRIBE(zvCollectableSpawnerComponent, "zvCollectables") { ZV_FIELDS(collectableSpawner); }

void zvCollectableSpawner::Initialize() {
  Base::Initialize();
  if (!avatarDetection) avatarDetection = GetInChildren<zvAvatarDetection>(Inactive::Include);
  if (avatarDetection) {
    avatarDetection->onAvatarEnter.Add(this, &Self::OnAvatarEnter);
  } else {
    LogError("zvCollectable Spawner no trigger found");
  }
  spawnTime().Restart();
  GatherSpawnerComponents();
  spawnAvailable = true;
}

void zvCollectableSpawner::GatherSpawnerComponents() {
  if (std::exchange(componentsGathered, true)) return;
  spawnerComponents = GetAll<zvCollectableSpawnerComponent>();
  for (const Ref<zvCollectableSpawnerComponent>& component : spawnerComponents) {
    // Set before Init, so that an add-on's Initialize can already use its spawner.
    component->collectableSpawner = this;
    component->Init();
  }
}

void zvCollectableSpawner::OnAvatarEnter(const Ref<zvAvatarControllerManager>& /*controllerManager*/) {
  if (!spawnAvailable) return;
  // The default 2 and 4 give 2 or 3. The watch is not restarted here, so if it is already past
  // spawnInterval, the first item needs no further wait.
  numberToSpawn = RandomRange(minSpawnAmount, maxSpawnAmount);
  currentSpawn = 0;
  isSpawning = true;
  spawnAvailable = false;
}

void zvCollectableSpawner::LateFrame() {
  constexpr float kRest = 3;  ///< Seconds after a burst before the next.
  Base::LateFrame();
  if (!inited) return;
  if (isSpawning) {
    if (spawnTime().Seconds() > spawnInterval) {
      SpawnObject();
      if (currentSpawn >= numberToSpawn) isSpawning = false;
    }
  } else if (!spawnAvailable && spawnTime().Seconds() > kRest) {
    spawnAvailable = true;
    onSpawnReady();
  }
}

void zvCollectableSpawner::SpawnObject() {
  constexpr float kPush = 5;
  constexpr float kBehind = 0.3f;
  constexpr float kRadius = 1;
  constexpr float kUpwards = 0.3f;
  LogInfo("SPAWN SOMETHING ...");
  // Counted before the item is made, so a turn that yields nothing still brings the burst to its
  // end.
  ++currentSpawn;
  spawnTime().Restart();
  const Ref<SceneObject> at = spawnLocation ? spawnLocation : Owner();
  const Ref<SceneObject> made = collectableOptions ? collectableOptions->SpawnRandomItem(at) : nullptr;
  const Ref<RigidBody> body = made ? made->Get<RigidBody>() : nullptr;
  if (body) {
    // The blast starts 0.3 behind the spawn point and so drives the item forwards; as a velocity
    // change it ignores the body's mass.
    body->AddExplosionForce(kPush, at->Position() - at->Forward() * kBehind, kRadius, kUpwards,
                            ForceMode::VelocityChange);
  }
}

void zvCollectableSpawnerComponent::Init() {
  if (std::exchange(inited, true)) return;
  Initialize();
}

}  // namespace game
