#pragma once

#include "game/prelude.h"

namespace game {

class zvFrogPlacement;
class zvFrogPlayer;

/// The base of what a frog controls from a seat.
// TODO(older frogs): only declared.
class zvPlacementBehaviour : public Component {
  ZV_TYPE(zvPlacementBehaviour, Component);

 public:
  virtual void ActivatePlayerControl(const Ref<zvFrogPlayer>& /*hostFrog*/,
                                     const Ref<zvFrogPlacement>& /*hostPlacement*/) {}
};

}  // namespace game
