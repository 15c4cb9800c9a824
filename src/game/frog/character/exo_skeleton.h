#pragma once

#include "game/prelude.h"

namespace game {

/// The rig that a carried item bends an older frog's arms to. Does nothing yet.
// TODO(older frogs): the exoskeleton itself.
class zvExoSkeleton : public Component {
  ZV_TYPE(zvExoSkeleton, Component);
};

}  // namespace game
