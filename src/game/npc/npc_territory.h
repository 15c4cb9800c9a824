#pragma once

#include "game/prelude.h"

namespace game {

/// The ground of a gang of NPCs.
// TODO(gangs): only declared.
class zvNPCTerritory : public Component {
  ZV_TYPE(zvNPCTerritory, Component);

 public:
  bool reSpawnWhenLow = false;

  void LaunchTerritory() {}
};

}  // namespace game
