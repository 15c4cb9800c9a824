#pragma once

#include "game/prelude.h"

namespace game {

/// A place to come back to, which registers itself with the player management.
class zvRespawnLocation : public Component {
  ZV_TYPE(zvRespawnLocation, Component);

 public:
  float radius = 0;  ///< Metres, for the authors: nothing reads it.

 protected:
  void Started() override { Start(WaitForPlayerManagement()); }

 private:
  Routine WaitForPlayerManagement();
};

}  // namespace game
