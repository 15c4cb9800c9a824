#include "game/avatar/selection/player_avatar_selection_system.h"

namespace game {

ZV_DESCRIBE(zvPlayerAvatarSelectionSystem, "zvIPACS") {}

void zvPlayerAvatarSelectionSystem::PlayerSelectRequest(const Ref<zvPlayer>& /*player*/) {
  // TODO(selection): ask the viewed plinth to select its entry for the player.
  LogInfo("PlayerSelectRequest ... ");
}

}  // namespace game
