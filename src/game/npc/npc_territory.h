#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// The ground of a gang of NPCs. Does nothing yet.
// TODO(gangs): only declared.
class zvNPCTerritory : public Component {
  ZV_TYPE(zvNPCTerritory, Component);

 public:
  bool reSpawnWhenLow = false;

  void LaunchTerritory() { LogNotBuilt("zvNPCTerritory.LaunchTerritory"); }
};

}  // namespace game
