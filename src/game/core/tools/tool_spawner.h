#pragma once

#include "game/core/scenes/post_load_behaviour.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvAvatarControllerManager;
class zvAvatarDetection;
class zvToolsOptions;

/// Offers a tool at intervals, and gives it to the next avatar who walks up with empty hands.
class zvToolSpawner : public zvPostLoadBehaviour {
  ZV_TYPE(zvToolSpawner, zvPostLoadBehaviour);

 public:
  Event<> onSpawnReady;
  Event<> onSpawnCollect;
  Event<> onSpawnFailCollect;  ///< The avatar had no hand free.

  Ref<zvToolsOptions> toolsOptions;
  bool useLabel = false;  ///< Give the tool named `seekLabel` rather than any.
  std::string seekLabel;
  int maxSpawn = 10;                        ///< It makes one offer more than this.
  float spawnInterval = 5;                  ///< Real seconds from one offer's end to the next.
  Ref<SceneObject> spawnTransform;          ///< Just before the avatar when empty.
  List<Ref<SceneObject>> activeComponents;  ///< Shown while an offer stands.
  Ref<zvAvatarDetection> avatarDetection;   ///< The first among its children when empty.
  bool allowNPCs = false;                   ///< When off, they still use up the offer.

  int totalSpawned = 0;
  bool spawnAvailable = false;
  bool spawnFinished = false;

  /// Withdraws the offer, and starts the interval anew.
  void Reset();
  void ActivateSpawn();
  void OnAvatarEnter(const Ref<zvAvatarControllerManager>& controllerManager);
  void ApplyToAvatar(const Ref<zvAvatar>& avatar);

 protected:
  void Initialize() override;
  void LateFrame() override;
  virtual void GatherSpawnerComponents();

 private:
  zvStopWatch _spawnTime;
};

/// A tool spawner in the shape of a dispenser.
class zvToolDispencer : public zvToolSpawner {
  ZV_TYPE(zvToolDispencer, zvToolSpawner);
};

}  // namespace game
