/*
 * Tests and transforms boxes axis by axis from the centre and half size, without visiting the
 * corners.
 */
#include "engine/math/bounds.h"

#include <algorithm>

namespace engine {

bool Bounds::Intersects(const Bounds& other) const {
  // Two boxes meet exactly when one, grown by the other's half size, holds the other's centre.
  return Bounds{center, extents + other.extents}.Contains(other.center);
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
  float enter = 0;
  float leave = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float offset = center[axis] - ray.origin[axis];
    if (ray.direction[axis] == 0) {
      if (std::abs(offset) > extents[axis]) return std::nullopt;
      continue;
    }
    const float middle = offset / ray.direction[axis];
    const float reach = extents[axis] / std::abs(ray.direction[axis]);
    // Along +x from 0, a box at 5 with half size 1 gives enter 4 and leave 6. One at -5 gives
    // leave -4, below the starting enter of 0, and misses.
    enter = std::max(enter, middle - reach);
    leave = std::min(leave, middle + reach);
  }
  if (enter > leave) return std::nullopt;
  return enter;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Bounds result{Vec3(matrix * Vec4(center, 1)), kZero};
  // Absolute values keep the turned axes from cancelling each other's reach.
  for (int axis = 0; axis < 3; ++axis) result.extents += glm::abs(Vec3(matrix[axis])) * extents[axis];
  return result;
}

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

}  // namespace engine
