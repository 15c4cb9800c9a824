#pragma once

#include <algorithm>

#include "engine/physics/simulation/shape.h"

namespace engine {

/// Three corners, clockwise from the front.
struct Triangle {
  Vec3 a, b, c;

  /// Not of unit length.
  Vec3 Normal() const { return Cross(b - a, c - a); }
  Vec3 ClosestPoint(const Vec3& point) const;
  /// Hits the front only.
  std::optional<SurfaceHit> Cast(const Sweep& sweep) const;
};

/// The points p with Dot(normal, p) = offset.
struct Plane {
  Vec3 normal;
  float offset = 0;
};

/// A ray against the convex solid behind all of `planes`.
std::optional<SurfaceHit> CastRayAtPlanes(const Sweep& ray, std::span<const Plane> planes);

/// A sphere against a convex core with a skin of `thickness`, given the core's closest point to any other.
///
/// The gap is a convex function of the way gone, so each step to its tangent's zero is safe, and a flat face takes one.
template <class Closest>
std::optional<SurfaceHit> CastAtConvex(const Sweep& sweep, float thickness, Closest closest) {
  constexpr int kMostSteps = 32;
  constexpr float kArrived = 1e-4f;
  constexpr float kLeastClosing = 1e-3f;  // Sliding along a surface is not moving into it.
  constexpr float kTouchDepth = 0.02f;    // Resting bodies sink in a little, and still count as just touching.
  const float deepestStart = std::max(kArrived, std::min(kTouchDepth, sweep.radius / 4));

  float gone = 0;
  Vec3 normal = -sweep.direction;
  for (int step = 0; step < kMostSteps && gone <= sweep.distance; ++step) {
    const Vec3 at = sweep.origin + sweep.direction * gone;
    const Vec3 core = closest(at);
    const float length = Distance(at, core);
    const float gap = length - thickness - sweep.radius;
    if (step == 0 && gap < -deepestStart) break;
    if (length > kTinyLength) normal = (at - core) / length;
    const float closing = -Dot(normal, sweep.direction);
    if (closing < kLeastClosing) break;
    if (gap < kArrived * (1 + gone / 100)) return SurfaceHit{core + normal * thickness, normal, gone};
    gone += gap / closing;
  }
  return std::nullopt;
}

}  // namespace engine
