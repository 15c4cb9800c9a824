#pragma once

#include "game/core/not_built.h"
#include "game/frog/player/placement_behaviour.h"

namespace game {

/// Sends the frog seated on it to another pad. Does nothing yet.
// TODO(teleporters): the teleporter itself; only what the placement checks read is declared.
class zvTeleporter : public zvPlacementBehaviour {
  ZV_TYPE(zvTeleporter, zvPlacementBehaviour);

 public:
  /// Does nothing yet: never teleporting.
  bool IsTeleporting() {
    LogNotBuilt("zvTeleporter.IsTeleporting");
    return false;
  }
};

}  // namespace game
