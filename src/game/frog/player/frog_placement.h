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
class zvFrogPlacement : public Component {
  ZV_TYPE(zvFrogPlacement, Component);

 public:
  bool occupied = false;
  zvPlacementStyle placementStyle = zvPlacementStyle::SIT;
  bool useOverrideFocus = false;  ///< Cameras and carried items look at `overrideFocus`, not the frog.
  Ref<SceneObject> overrideFocus;
  bool isEncased = false;  ///< Going limp does not free the frog.
  bool releaseCommandIssued = false;

  void StartHold(const Ref<zvFrogPlayer>& /*frog*/, bool /*immediate*/) { LogNotBuilt("zvFrogPlacement.StartHold"); }
  void ReleaseHold() { LogNotBuilt("zvFrogPlacement.ReleaseHold"); }
  void DeactivateControllers() { LogNotBuilt("zvFrogPlacement.DeactivateControllers"); }
};

}  // namespace game
