#pragma once

#include "game/prelude.h"

namespace game {

// clang-format off
/// How an avatar is being controlled just now, which decides the on-screen controls.
ZV_ENUM(zvPlayerControlStyle,
  NOTHING, WALKING, RAGDOLL, DONEFOR, SWIMMING, MENU, SIT, ZORB, DRIVE, SAIL, FLY, VIEW, LAUNCH, TELEPORT, DRONE,
  CHOPPER, EXAMINE, BIKE, CHARACTERSELECTION, RIDING, SEGWAY, LUNAR_LANDER
);
// clang-format on

enum class zvPlayerMovementState { WALKING, RAGDOLL, FIXED, DONEFOR, SWIMMING };
enum class zvPlayerHoldingState { NOTHING, PICKUP, HOLDING, HAT, ENTER, EXIT };
enum class zvPlayerItemState { NOTHING, SHOOT, INTERACT, FILM };

}  // namespace game
