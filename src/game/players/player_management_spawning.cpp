/*
 * Decides where a player starts or comes back. A position remembered for that player wins;
 * otherwise the spawn sets are gathered afresh from the scenes, and the requested set, or the
 * default one, picks a point by player number. Respawn locations are a separate list, kept in
 * order of registration.
 */
#include "game/core/scenes/scene_compiler.h"
#include "game/players/player_management.h"
#include "game/players/player_spawn_set.h"
#include "game/players/respawn_location.h"

namespace game {

void zvPlayerManagement::SetPlayerNextSpawnPosition(int playerNum, const Ref<zvPlayerSpawnPosition>& position) {
  if (const auto self = Instance()) self->_lastPlayerSpawnPositions.Set(playerNum, position);
}

Ref<zvPlayerSpawnPosition> zvPlayerManagement::GetPlayerSpawnPosition(int playerNum, std::string_view setName) {
  const auto self = Instance();
  if (!self) return nullptr;
  // An empty remembered position counts as none, so storing one sends the player back to the sets.
  if (const auto remembered = self->_lastPlayerSpawnPositions.Get(playerNum)) return remembered;

  self->GatherSpawnLocations();
  const bool exists = self->_playerSpawnLocations.Contains(setName);
  if (!exists) LogInfo("style not existing");
  // The choice is stored, not just used. If only "default" exists, asking for "cave" leaves
  // `defaultSpawnString` as the set in use.
  self->spawnLocationString = exists ? std::string(setName) : self->defaultSpawnString;

  // The default set may be missing too, and then there is no position.
  const auto set = self->_playerSpawnLocations.Get(self->spawnLocationString);
  const auto position = set ? set->GetPlayerSpawnPosition(playerNum) : nullptr;
  LogInfo("player span position >{}", position ? position->Label() : "");
  return position;
}

void zvPlayerManagement::GatherSpawnLocations() {
  _playerSpawnLocations.Clear();
  // Rebuilt for each search, since sets come and go with their scenes. When two share a name, the
  // first found is kept.
  for (const auto& set : FindAllInScenes<zvPlayerSpawnSet>()) _playerSpawnLocations.TryAdd(set->setName, set);
}

void zvPlayerManagement::SetSpawnLocationString(std::string_view setName) {
  if (const auto self = Instance()) self->spawnLocationString = setName;
}

void zvPlayerManagement::CollectSpawnLocationString() {
  if (const auto self = Instance()) self->spawnLocationString = self->defaultSpawnString;
}

std::string zvPlayerManagement::GetSpawnLocationString() { return zvSceneCompiler::GetPositionTarget(); }

void zvPlayerManagement::AddRespawnLocation(const Ref<zvRespawnLocation>& location) {
  if (const auto self = Instance()) self->_respawnLocations.Add(location);
}

Ref<zvRespawnLocation> zvPlayerManagement::GetNearestRespawnLocation(const Vec3& /*point*/) {
  const auto self = Instance();
  if (self && !self->_respawnLocations.IsEmpty()) return self->_respawnLocations.First();
  LogInfo("no respawn location");
  return nullptr;
}

}  // namespace game
