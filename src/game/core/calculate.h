#pragma once

#include "game/prelude.h"

namespace game {

/// Small measures of distance and direction.
struct zvCalculate {
  /// Exactly `range` away is out of range.
  static bool InRange(const Vec3& location, const Vec3& position, float range) {
    return LengthSquared(location - position) < range * range;
  }

  /// Degrees from the object's forward to a direction in the world, positive to the right.
  static float GetAngleFromDirection(const Ref<SceneObject>& object, const Vec3& direction) {
    const Vec3 local = object->DirectionToLocal(direction);
    return Degrees(std::atan2(local.x, local.z));
  }
};

}  // namespace game
