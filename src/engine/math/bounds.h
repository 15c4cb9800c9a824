#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace engine {

/// A box aligned with the axes.
struct Bounds {
  Vec3 center;
  Vec3 extents;  ///< Half the size.

  static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }
  static Bounds FromSize(Vec3 center, Vec3 size) { return {center, size / 2.0f}; }

  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2.0f; }

  /// The surface counts as inside.
  bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
  bool Intersects(const Bounds& other) const;
  /// `point` itself when it is inside.
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }
  /// How far along `ray` it enters the box; 0 when it starts inside.
  std::optional<float> IntersectRay(const Ray& ray) const;
  /// The aligned box around this one after it has gone through `matrix`.
  Bounds Transformed(const Mat4& matrix) const;

  /// Grows just enough to hold the point or box.
  void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, kZero}); }
  void Encapsulate(const Bounds& other);
  /// Adds `amount` to the size along each axis.
  void Expand(float amount) { extents += amount / 2; }

  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
