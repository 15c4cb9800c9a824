#pragma once

#include "game/prelude.h"

namespace game {

/// The kinds of hold animation of a carried item.
// TODO(older frogs): the kinds the older frog's carrying plays; one is all that the items name so far.
ZV_ENUM(zvHoldAnimationType, DEFAULT);

}  // namespace game
