#pragma once

#include "game/core/not_built.h"
#include "game/frog/player/placement_behaviour.h"
#include "game/prelude.h"

namespace game {

ZV_ENUM(ExitPlacementStyle, STAND, LIMP, LAUNCH);

/// The way a frog leaves a placement.
struct ExitStyle {
  ZV_STRUCT(ExitStyle);

  ExitPlacementStyle exitPlacementStyle = ExitPlacementStyle::STAND;
};

/// A seat, device or hold that a frog is locked into. Does nothing yet.
// TODO(older frogs): the placement itself; only what the frog reads and tells it is declared.
class zvFrogPlacement : public zvPlayerPlacement {
  ZV_TYPE(zvFrogPlacement, zvPlayerPlacement);

 public:
  bool isEncased = false;  ///< Going limp does not free the frog.
  bool releaseCommandIssued = false;
  bool disableAvatarCollision = false;       ///< The frog leaves the avatar layer while placed.
  List<Ref<SceneObject>> objectsToActivate;  ///< Their placement behaviours are driven while a frog is held.

  /// Does nothing yet.
  bool CanForceExitHold() {
    LogNotBuilt("zvFrogPlacement.CanForceExitHold");
    return false;
  }

  using zvPlayerPlacement::StartHold;
  void StartHold(const Ref<zvFrogPlayer>& /*frog*/, bool /*immediate*/) override {
    LogNotBuilt("zvFrogPlacement.StartHold");
  }
  void ReleaseHold() override { LogNotBuilt("zvFrogPlacement.ReleaseHold"); }
  void DeactivateControllers() { LogNotBuilt("zvFrogPlacement.DeactivateControllers"); }
};

}  // namespace game
