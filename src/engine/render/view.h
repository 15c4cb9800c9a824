#pragma once

#include <array>

#include "engine/math/bounds.h"
#include "engine/render/draw_item.h"

namespace engine {

class Renderer;

/// The space that a view-projection matrix shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  /// May also be true for a box just outside a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> _planes;  ///< Facing inward.
};

/// A camera's place and lens at one moment, and what it can see from there.
class View : public DrawView {
 public:
  explicit View(Camera& source);
  /// The overlay of a screen of that size.
  explicit View(const Vec2& screenSize);

  /// Whether the camera draws that layer, and that far.
  bool Admits(int layer, const Bounds& bounds) const;
  bool Touches(const Bounds& bounds) const { return _frustum.Touches(bounds); }
  bool Sees(int layer, const Bounds& bounds) const { return Touches(bounds) && Admits(layer, bounds); }
  bool Sees(const Renderer& renderer) const;
  /// What transparent things are sorted by.
  float DistanceTo(const Vec3& point) const;

  bool isMirrored = false;

 private:
  Frustum _frustum{Mat4(1)};
};

}  // namespace engine
