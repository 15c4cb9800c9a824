#pragma once

#include "game/npc/town/npc_light_controller.h"
#include "game/npc/wildlife/seek_target.h"
#include "game/prelude.h"

namespace game {

/// Scatters NPC frogs over the scene's shared waypoints when it starts, outside any territory.
class zvNPCLightSpawner : public Component {
  ZV_TYPE(zvNPCLightSpawner, Component);

 public:
  float spawnInterval = 5;  ///< Seconds: the last wait drawn.
  float maxInterval = 15;   ///< Seconds.
  float minInterval = 10;   ///< Seconds.
  bool isSpawning = false;
  float spawnRange = 10;  ///< Metres; not read.
  Ref<SceneObject> npcPrefab;
  Ref<SceneObject> spawnLocation;  ///< Where `SpawnNPC` puts one.
  int initSpawn = 100;             ///< How many it scatters when it starts.
  zvNPCFrogType spawnType = zvNPCFrogType::CASUAL;
  bool useWayPoints = true;

  void SpawnNPC();
  void CheckSpawning();
  Routine CheckSpawningProcess();

 protected:
  void Started() override;
  void Disabled() override { isSpawning = false; }

 private:
  Ref<SceneObject> Make(const Vec3& position, const Quat& rotation);
};

/// The egg hunt's dial: turns from 315° to 0° as the hunt runs out.
class zvRotateEgg : public Component {
  ZV_TYPE(zvRotateEgg, Component);

 public:
  static constexpr float kFullTurn = 315;  ///< Degrees at the hunt's start.

  Ref<SceneObject> t;  ///< Its own object, taken when it starts.

 protected:
  void Started() override;
  void Frame() override;
};

/// A seek target for a creature that hunts town NPCs.
class zvSeekTargetNPC : public zvSeekTargetPlayerOverride {
  ZV_TYPE(zvSeekTargetNPC, zvSeekTargetPlayerOverride);

 public:
  float npcCheckRange = 50;  ///< Metres.

  void UpdateTargeting() override;
  void CheckForOtherTargets();
};

}  // namespace game
