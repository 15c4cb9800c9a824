#pragma once

#include "game/prelude.h"

namespace game {

/// The common base of the wildlife's controllers: which player a spawner made the creature for.
class zvCreature : public Component {
  ZV_TYPE(zvCreature, Component);

 public:
  int spawnedByPlayer = 0;  ///< Player number of the frog that a spawner made it for, counted against its cap.
};

}  // namespace game
