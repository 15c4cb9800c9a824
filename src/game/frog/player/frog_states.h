#pragma once

#include "game/prelude.h"

namespace game {

// Other parts compare the numbers.

/// How an older frog moves.
ZV_ENUM(zvFrogMovementState, WALKING, RAGDOLL, FIXED, DONEFOR);
/// What an older frog holds.
ZV_ENUM(zvFrogHoldingState, NOTHING, PICKUP, HOLDING, HAT, ENTER, EXIT);
/// What an older frog does with the item in its hands.
ZV_ENUM(zvFrogItemState, NOTHING, SHOOT, INTERACT, FILM);

}  // namespace game
