#pragma once

#include "game/prelude.h"

namespace game {

/// What a teleport may move.
struct zvTeleportData {
  ZV_STRUCT(zvTeleportData);

  bool allowPlayers = true;
  bool allowNavAgents = true;
};

}  // namespace game
