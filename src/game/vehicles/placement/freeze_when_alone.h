#pragma once

#include "game/players/player_management.h"
#include "game/prelude.h"

namespace game {

/// Seconds without a rider after which a machine of the older frog's is frozen while no player is near.
inline constexpr float kFreezeWhenAloneAfter = 30;
/// Metres within which a player keeps such a machine awake.
inline constexpr float kFreezeWhenAloneRange = 100;

/// The rule of the older frog's ground and flying machines, run each frame: thawed while ridden, which restarts the
/// wait; once the wait is over, frozen every frame that no player is within range and thawed every frame one is.
template <class Vehicle>
void FreezeWhenAlone(Vehicle& vehicle, bool ridden, float& lastControlledTime) {
  const float now = Clock::Now();
  if (ridden) {
    vehicle.UnFreeze();
    lastControlledTime = now;
  } else if (now - lastControlledTime > kFreezeWhenAloneAfter) {
    if (zvPlayerManagement::PlayersInRange(vehicle.GetLocation(), kFreezeWhenAloneRange)) {
      vehicle.UnFreeze();
    } else {
      vehicle.Freeze();
    }
  }
}

}  // namespace game
