#include "game/legacy/distance_tracker.h"

#include "game/frog/ragdoll/ragdoll_controller.h"

namespace game {

ZV_DESCRIBE(zvDistanceTracker, "") { ZV_FIELDS(ragdollController); }

}  // namespace game
