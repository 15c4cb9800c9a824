/*
 * Waits frame by frame for the player management, then registers the location with it.
 */
#include "game/players/respawn_location.h"

#include "game/players/player_management.h"

namespace game {

ZV_DESCRIBE(zvRespawnLocation, "zvPlayers") { ZV_FIELDS(radius); }

// IsFound() only looks at the cache, so waiting neither searches the scenes nor repeats the
// warning.
Routine zvRespawnLocation::WaitForPlayerManagement() {
  while (IsEnabled() && !zvPlayerManagement::IsFound()) co_await EndOfFrame();
  zvPlayerManagement::AddRespawnLocation(this);
}

}  // namespace game
