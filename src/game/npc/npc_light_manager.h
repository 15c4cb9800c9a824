#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Runs the town's NPC frogs. Does nothing yet.
// TODO(NPC managers): the manager itself; only the shark attack is declared.
class zvNPCLightManager {
 public:
  static void StartSharkAttack() { LogNotBuilt("zvNPCLightManager.StartSharkAttack"); }
};

}  // namespace game
