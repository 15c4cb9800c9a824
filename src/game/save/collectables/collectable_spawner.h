#pragma once

#include "game/core/scenes/post_load_behaviour.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvAvatarControllerManager;
class zvAvatarDetection;
class zvCollectableOptions;
class zvCollectableSpawnerComponent;

/// Throws out a short burst of random collectables when an avatar comes near, then rests a few seconds.
class zvCollectableSpawner : public zvPostLoadBehaviour {
  ZV_TYPE(zvCollectableSpawner, zvPostLoadBehaviour);

 public:
  using zvCollectableSpawnEvent = Event<>;

  zvCollectableSpawnEvent onSpawnReady;     ///< Available again after a burst.
  zvCollectableSpawnEvent onSpawnActivate;  ///< For listeners; not raised here.
  Ref<zvCollectableOptions> collectableOptions;
  Ref<zvAvatarDetection> avatarDetection;  ///< The first below it when empty.
  bool spawnAvailable = false;
  int minSpawnAmount = 2;  ///< Included.
  int maxSpawnAmount = 4;  ///< Excluded.
  Ref<SceneObject> spawnLocation;
  float spawnInterval = 0.3f;  ///< Seconds between two items of a burst.
  int currentSpawn = 0;
  int numberToSpawn = 0;
  bool isSpawning = false;
  List<Ref<zvCollectableSpawnerComponent>> spawnerComponents;
  bool componentsGathered = false;

  zvStopWatch& spawnTime() { return *_spawnTime; }
  void OnAvatarEnter(const Ref<zvAvatarControllerManager>& controllerManager);
  virtual void GatherSpawnerComponents();
  virtual void SpawnObject();

 protected:
  void Initialize() override;
  void LateFrame() override;

 private:
  zvLazyStopWatch _spawnTime;
};

/// A collectable spawner in the shape of a dispenser.
class zvCollectableDispenser : public zvCollectableSpawner {
  ZV_TYPE(zvCollectableDispenser, zvCollectableSpawner);
};

/// The base of a spawner's add-ons, set up when it starts.
class zvCollectableSpawnerComponent : public Component {
  ZV_TYPE(zvCollectableSpawnerComponent, Component);

 public:
  Ref<zvCollectableSpawner> collectableSpawner;
  bool inited = false;

  /// Runs `Initialize` once.
  void Init();
  virtual void Initialize() {}
};

}  // namespace game
