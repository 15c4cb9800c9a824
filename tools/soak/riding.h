#pragma once

#include <optional>

#include "game/prelude.h"
#include "watch.h"

namespace game {
class zvAvatar;
}  // namespace game

namespace soak {

/// What the frog rides, as the watch counts it: a bicycle or a moped, or a segway; nothing when it rides neither.
std::optional<Activity> RideOf(const Ref<game::zvAvatar>& frog);
/// The town's two-wheelers and segways that a frog may walk into, a list for each kind: the bicycles, the moped, the
/// segway (a kind that the town lacks is left out).
std::vector<std::vector<Ref<SceneObject>>> RidesByKind();

}  // namespace soak
