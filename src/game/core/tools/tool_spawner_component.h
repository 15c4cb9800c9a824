#pragma once

#include "game/prelude.h"

namespace game {

class zvToolSpawner;

/// The base of a reaction to the events of the tool spawner on the same object.
class zvToolSpawnerComponent : public Component {
  ZV_TYPE(zvToolSpawnerComponent, Component);

 public:
  Ref<zvToolSpawner> toolSpawner;  ///< Set by the spawner before it calls `Init`.
  bool inited = false;

  /// Runs `Initialize` the first time.
  void Init();

 protected:
  virtual void Initialize() {}
};

/// Plays a sound when a tool is on offer.
class zvAudioToolSpawnerComponent : public zvToolSpawnerComponent {
  ZV_TYPE(zvAudioToolSpawnerComponent, zvToolSpawnerComponent);

 public:
  Ref<AudioClip> spawnReadySound;

 protected:
  void Initialize() override;

 private:
  void PlayReadySound();
};

}  // namespace game
