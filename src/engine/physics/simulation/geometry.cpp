/*
 * Finds closest points on triangles, and casts rays and spheres at triangles and rays at solids
 * bounded by planes. A triangle cast first rules out misses by its plane, then hands spheres to
 * `CastAtConvex` or tests where the ray crosses. Distances count along the sweep's direction,
 * which has to be of unit length for them to be true lengths.
 */
#include "engine/physics/simulation/geometry.h"

namespace engine {
namespace {

/// A ray that starts this far behind a surface still hits it.
constexpr float kRayTolerance = 1e-4f;

Vec3 ClosestOnSegment(const Vec3& point, const Vec3& from, const Vec3& to) {
  const Vec3 along = to - from;
  const float lengthSquared = LengthSquared(along);
  // An edge of no length answers with its one point instead of dividing by zero.
  return lengthSquared > 0 ? from + along * Clamp01(Dot(point - from, along) / lengthSquared) : from;
}

/// Whether `point` lies over the triangle, give or take `slack` metres.
bool IsOver(const Triangle& triangle, const Vec3& unitNormal, const Vec3& point, float slack) {
  const auto isInside = [&](const Vec3& from, const Vec3& to) {
    const float side = Dot(Cross(to - from, point - from), unitNormal);
    // `side` is the distance from the edge times the edge's length, so comparing squares needs no
    // root. With slack 0.0001 and an edge of length 2, a point 0.00005 outside gives 1e-8 against
    // 4e-8 and passes.
    return side >= 0 || side * side <= slack * slack * LengthSquared(to - from);
  };
  return isInside(triangle.a, triangle.b) && isInside(triangle.b, triangle.c) && isInside(triangle.c, triangle.a);
}

}  // namespace

Vec3 Triangle::ClosestPoint(const Vec3& point) const {
  const Vec3 normal = Normal();
  // A triangle without area has no inside, and its edges alone decide.
  if (LengthSquared(normal) > 0) {
    const Vec3 unit = glm::normalize(normal);
    if (IsOver(*this, unit, point, 0)) return point - unit * Dot(point - a, unit);
  }
  return std::min({ClosestOnSegment(point, a, b), ClosestOnSegment(point, b, c), ClosestOnSegment(point, c, a)},
                  [&](const Vec3& x, const Vec3& y) { return LengthSquared(x - point) < LengthSquared(y - point); });
}

std::optional<SurfaceHit> Triangle::Cast(const Sweep& sweep) const {
  const Vec3 normal = Normal();
  // Also turns away triangles without area, so normalizing and dividing below are defined.
  if (Dot(normal, sweep.direction) >= 0) return std::nullopt;
  const Vec3 unit = glm::normalize(normal);
  const float height = Dot(sweep.origin - a, unit);
  // The way until the sphere touches the plane: from height 3 with radius 1, straight down, it is
  // 2.
  const float toPlane = (height - sweep.radius) / -Dot(unit, sweep.direction);
  // Written as a negation so that a distance that is not a number is refused too.
  if (!(toPlane <= sweep.distance) || height < -sweep.radius - kRayTolerance) return std::nullopt;
  if (!sweep.IsRay()) return CastAtConvex(sweep, 0, [this](const Vec3& point) { return ClosestPoint(point); });

  const float distance = std::max(toPlane, 0.0f);
  const Vec3 point = sweep.origin + sweep.direction * distance;
  if (!IsOver(*this, unit, point, kRayTolerance)) return std::nullopt;
  return SurfaceHit{point, unit, distance};
}

std::optional<SurfaceHit> CastRayAtPlanes(const Sweep& ray, std::span<const Plane> planes) {
  // The ray is inside from the last plane it enters to the first it leaves. Towards +x from x =
  // -3, a box of half size 1 is left at 4 by its +x face and entered at 2 by its -x face, so the
  // hit is at 2.
  float enter = -kInfinity;
  float leave = kInfinity;
  Vec3 normal;
  for (const Plane& plane : planes) {
    const float height = Dot(plane.normal, ray.origin) - plane.offset;
    const float closing = -Dot(plane.normal, ray.direction);
    if (closing == 0) {
      // Parallel to this plane and in front of it, the ray cannot get behind it.
      if (height > 0) return std::nullopt;
    } else if (closing < 0) {
      leave = std::min(leave, height / closing);
    } else if (height / closing > enter) {
      enter = height / closing;
      normal = plane.normal;
    }
  }
  // A start well inside gives a negative `enter` and no hit, as does an empty list of planes.
  if (enter > leave || enter < -kRayTolerance || enter > ray.distance) return std::nullopt;
  enter = std::max(enter, 0.0f);
  return SurfaceHit{ray.origin + ray.direction * enter, normal, enter};
}

}  // namespace engine
