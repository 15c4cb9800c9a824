#pragma once

#include "game/prelude.h"

namespace game {

class zvPlayer;

/// Gives each player without an avatar one, chosen at the row of plinths.
// TODO(selection): browsing, the plinth row and the picks themselves are missing.
class zvPlayerAvatarSelectionSystem : public Component {
  ZV_TYPE(zvPlayerAvatarSelectionSystem, Component);

 public:
  /// The pick of the plinth that the player is looking at.
  void PlayerSelectRequest(const Ref<zvPlayer>& player);
};

}  // namespace game
