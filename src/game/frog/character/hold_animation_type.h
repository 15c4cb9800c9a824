#pragma once

#include "game/prelude.h"

namespace game {

/// The kinds of hold animation of a carried item. The items name one kind so far, which the frog's carrying plays
/// for all of them.
ZV_ENUM(zvHoldAnimationType, DEFAULT);

}  // namespace game
