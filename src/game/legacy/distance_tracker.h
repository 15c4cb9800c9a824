#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

namespace zvCharacterV2 {
class zvRagdollController;
}

/// Measures how far a player's frog travels, and how. Does nothing yet.
// TODO(distance tracker): only the binding that the frog's ragdoll makes is declared.
class zvDistanceTracker : public Component {
  ZV_TYPE(zvDistanceTracker, Component);

 public:
  Ref<zvCharacterV2::zvRagdollController> ragdollController;

  void SetRagdollController(const Ref<zvCharacterV2::zvRagdollController>& controller) {
    ragdollController = controller;
    LogNotBuilt("zvDistanceTracker.SetRagdollController");
  }
};

}  // namespace game
