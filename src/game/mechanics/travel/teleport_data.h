#pragma once

#include "game/prelude.h"

namespace game {

/// What a teleport may move.
struct zvTeleportData {
  ZV_STRUCT(zvTeleportData);

  bool allowPlayers = true;
  bool allowNavAgents = true;
  // Carried with the teleport for its scene; no rule reads them.
  bool allowVehicles = true;
  bool allowBots = true;
};

}  // namespace game
