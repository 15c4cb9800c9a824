#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Throws a fish, coins, a snowball or blood out of a frog. Does nothing yet.
// TODO(fart spawner): only what the frog's ragdoll calls is declared.
class zvFartSpawner : public Component {
  ZV_TYPE(zvFartSpawner, Component);

 public:
  void SpawnObject(std::string_view /*kind*/) { LogNotBuilt("zvFartSpawner.SpawnObject"); }
};

}  // namespace game
