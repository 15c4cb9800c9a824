/*
 * Picks a spawn point out of a set, by player number or by the stored index.
 */
#include "game/players/player_spawn_set.h"

#include "game/avatar/controllers/avatar_controller.h"

namespace game {

ZV_DESCRIBE(zvPlayerSpawnPosition, "zvPlayers") { ZV_FIELDS(playerNum, spawnController); }

ZV_DESCRIBE(zvPlayerSpawnSet, "zvPlayers") { ZV_FIELDS(setName, spawnPositions, lastPosition); }

Ref<zvPlayerSpawnPosition> zvPlayerSpawnSet::GetPlayerSpawnPosition(int playerNum) const {
  if (spawnPositions.IsEmpty()) {
    LogInfo("spawn positions not set for this scene");
    return nullptr;
  }
  // Player numbers start at 1 and indices at 0. With two points, player 2 gets index 1, while
  // player 3 or 0 falls back to the first.
  return spawnPositions.HasIndex(playerNum - 1) ? spawnPositions[playerNum - 1] : spawnPositions.First();
}

Ref<zvPlayerSpawnPosition> zvPlayerSpawnSet::GetNextPosition() const {
  return spawnPositions.HasIndex(lastPosition) ? spawnPositions[lastPosition] : nullptr;
}

}  // namespace game
