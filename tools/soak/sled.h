#pragma once

#include "engine/object/ref.h"

namespace game {
class zvAvatar;
}  // namespace game

namespace soak {

/// Whether that frog sits on a sled.
bool RidesASled(const engine::Ref<game::zvAvatar>& frog);

}  // namespace soak
