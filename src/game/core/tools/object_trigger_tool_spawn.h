#pragma once

#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvObject;
class zvToolsOptions;
class zvTriggerObjectDetection;

/// Drops a tool, with a burst of confetti, when the right thing is brought to its trigger.
class zvObjectTriggerToolSpawn : public Component {
  ZV_TYPE(zvObjectTriggerToolSpawn, Component);

 public:
  Ref<zvToolsOptions> toolsOptions;
  Ref<zvTriggerObjectDetection> triggerObjectDetection;  ///< The first among its children when empty.
  Ref<SceneObject> spawnLocation;
  std::string managerId = "celebration";
  std::string emitterId = "confetti";
  int spawnInterval = 3;  ///< The fewest real seconds between drops.
  int maxSpawn = 10;      ///< It drops one tool more than this.

  int totalSpawned = 0;

  void OnObjectEnter(const Ref<zvObject>& object);

 protected:
  void Started() override;

 private:
  zvStopWatch _spawnTime;
};

}  // namespace game
