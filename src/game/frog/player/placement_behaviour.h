#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

class zvFrogPlacement;
class zvFrogPlayer;

/// What a frog does in a placement.
ZV_ENUM(zvPlacementStyle, NOTHING, MENU, SIT, ZORB, DRIVE, SAIL, FLY, VIEW, LAUNCH, TELEPORT, DRONE, CHOPPER);

/// The base of what a frog controls from a seat. Does nothing yet.
// TODO(older frogs): only declared.
class zvPlacementBehaviour : public Component {
  ZV_TYPE(zvPlacementBehaviour, Component);

 public:
  virtual void ActivatePlayerControl(const Ref<zvFrogPlayer>& /*hostFrog*/,
                                     const Ref<zvFrogPlacement>& /*hostPlacement*/) {
    LogNotBuilt("zvPlacementBehaviour.ActivatePlayerControl");
  }
};

}  // namespace game
