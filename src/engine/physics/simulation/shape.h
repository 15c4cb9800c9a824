#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/physics/simulation/pose.h"

class btCollisionShape;

namespace engine {

/// A sphere's straight path. With radius 0 it is a ray.
struct Sweep {
  Vec3 origin;
  Vec3 direction;  ///< Of unit length.
  float distance = 0;
  float radius = 0;

  bool IsRay() const { return radius < 5e-4f; }
};

/// Where a sweep meets a shape.
struct SurfaceHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  int triangle = -1;
};

/// A collider's geometry at its final scale, about its own middle.
///
/// Casts are worked out here, because the library's iterative ones stray by centimetres on large shapes.
class Shape {
 public:
  virtual ~Shape() = default;

  virtual btCollisionShape& Native() const = 0;
  /// Misses what the sphere starts inside or is leaving.
  virtual std::optional<SurfaceHit> Cast(const Sweep& sweep) const = 0;
  /// `point` itself when it is inside.
  virtual Vec3 ClosestPoint(const Vec3& point) const = 0;
  virtual bool OverlapsSphere(const Vec3& point, float radius) const {
    return Distance(ClosestPoint(point), point) <= radius;
  }
  virtual void AppendTriangles(std::vector<Vec3>& corners) const = 0;

  Vec3 center;       ///< Where the middle is, from the collider's object.
  float volume = 0;  ///< 0 for a surface.
  Vec3 unitInertia;  ///< For one kilogram.
  /// Spheres that fit inside, and stand in for the shape when it moves fast.
  std::vector<Vec3> innerCenters;
  float innerRadius = 0;
};

/// Sizes are clamped to half a millimetre and up. A capsule with no `halfSegment` is a sphere.
std::shared_ptr<const Shape> MakeBoxShape(const Vec3& center, const Vec3& halfSize);
std::shared_ptr<const Shape> MakeCapsuleShape(const Vec3& center, float radius, int axis, float halfSegment);
/// A flat set of points gives the thin box around it.
std::shared_ptr<const Shape> MakeHullShape(std::span<const Vec3> points);
std::shared_ptr<const Shape> MakeMeshShape(std::vector<Vec3> vertices, std::vector<int> indices);
/// `heights` are metres, row after row along z, with the first at the object's origin.
std::shared_ptr<const Shape> MakeTerrainShape(std::vector<float> heights, int resolution, const Vec2& cellSize);

/// Two surfaces never overlap.
bool ShapesOverlap(const Shape& a, const Pose& poseA, const Shape& b, const Pose& poseB);

}  // namespace engine
