#pragma once

#include "engine/math/vector.h"
#include "engine/object/ref.h"

namespace game {
class zvAvatar;
}  // namespace game

namespace soak {

/// How much a frog standing there wants to go sledding: more in the park, where the hill is near.
double SledWeight(const engine::Vec3& frogAt);
/// Whether that frog sits on a sled.
bool RidesASled(const engine::Ref<game::zvAvatar>& frog);

}  // namespace soak
