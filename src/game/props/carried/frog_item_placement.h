#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

class zvFrogLimbPlacer;

namespace zvInteraction {

/// Where an older frog's limbs go on a carried thing. Does nothing yet.
// TODO(older frogs): the placers' search and binding; only what a carried thing reads is declared.
class zvFrogItemPlacement : public Component {
  ZV_TYPE(zvFrogItemPlacement, Component);

 public:
  Ref<zvFrogLimbPlacer> leadLimb;  ///< Leads a hang from an accessory point and a limp frog's hold.
};

}  // namespace zvInteraction

using zvInteraction::zvFrogItemPlacement;

}  // namespace game
