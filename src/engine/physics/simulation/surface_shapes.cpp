/*
 * Implements shapes made of loose triangles, both indexed meshes and height grids, on top of
 * Bullet's concave shapes, and answers whether two shapes overlap. Every query gives Bullet a box,
 * gets back candidate triangles and tests those exactly itself. Searches for the nearest tighten
 * their limit with each find, so a later triangle must do at least as well. Queries work in the
 * shape's own space, and the overlap test brings both poses into the space of one shape first. The
 * native shapes read vertices, indices and heights through pointers, so each shape owns its arrays
 * for as long as it lives.
 */
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/physics/simulation/geometry.h"

namespace engine {
namespace {

/// The library's default would make every floor four centimetres thick.
constexpr float kSurfaceMargin = 0;

Bounds BoundsOf(const btCollisionShape& shape, const btTransform& transform = btTransform::getIdentity()) {
  btVector3 min, max;
  shape.getAabb(transform, min, max);
  return Bounds::FromMinMax(FromBullet(min), FromBullet(max));
}

/// Calls `visit(triangle, index)` for at least those triangles that reach into `region`.
template <class Visit>
void ForEachTriangle(const btCollisionShape& surface, const Bounds& region, Visit visit) {
  // Bullet picks triangles by their boxes, so some that it passes on lie outside the region, and
  // visitors must test for themselves. The visitor is held by reference, which lets a lambda keep
  // its results in its caller's variables.
  struct Callback final : btTriangleCallback {
    explicit Callback(Visit& visitor) : visit(visitor) {}
    void processTriangle(btVector3* corners, int /*part*/, int index) override {
      visit(Triangle{FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])}, index);
    }
    Visit& visit;
  } callback(visit);
  // The cast is unchecked: the surface must be a concave shape.
  static_cast<const btConcaveShape&>(surface).processAllTriangles(&callback, ToBullet(region.Min()),
                                                                  ToBullet(region.Max()));
}

/// Triangles with no inside.
class SurfaceShape : public Shape {
 public:
  std::optional<SurfaceHit> Cast(const Sweep& sweep) const override {
    // Piece by piece, because the box around a long slanting path holds most of the triangles.
    constexpr float kPiece = 6;
    constexpr float kSlack = 0.002f;
    Bounds reach = BoundsOf(Native());
    // The slack gives the box some thickness even when the surface is flat and the sweep has no
    // radius.
    reach.Expand(2 * (sweep.radius + kSlack));
    const std::optional<float> enter = reach.IntersectRay(Ray(sweep.origin, sweep.direction));
    if (!enter) return std::nullopt;

    Sweep rest = sweep;
    std::optional<SurfaceHit> best;
    // A hit shortens the rest, which also ends the walk. With entry at 3 and a distance of 20 the
    // pieces are 3 to 9, 9 to 15 and 15 to 20; a hit at 10 makes the second the last, since 15 is
    // beyond 10.
    for (float from = *enter; from <= rest.distance; from += kPiece) {
      const float to = std::min(from + kPiece, rest.distance);
      Bounds piece{sweep.origin + sweep.direction * from, kZero};
      piece.Encapsulate(sweep.origin + sweep.direction * to);
      piece.Expand(2 * (sweep.radius + kSlack));
      // A straight path moves one way along each axis, so once past the bounds it cannot come
      // back. This is also what stops a sweep of unlimited distance.
      if (!piece.Intersects(reach)) break;
      ForEachTriangle(Native(), piece, [&](const Triangle& triangle, int index) {
        const std::optional<SurfaceHit> hit = triangle.Cast(rest);
        if (!hit) return;
        // No comparison is needed, as the triangle was cast against a sweep already cut to the
        // best distance so far.
        best = hit;
        // For a heightfield Bullet splits a triangle's identity between part and index, so the
        // index alone would name none.
        best->triangle = Native().getShapeType() == TERRAIN_SHAPE_PROXYTYPE ? -1 : index;
        rest.distance = hit->distance;
      });
    }
    return best;
  }

  // Searches within 1, 4, 16 and so on, which keeps the box small when the surface is near. The
  // first reach that finds something has the true answer, because its box holds every triangle
  // that near. The last reach tried is at least `furthest + 1`: if `furthest` is 10 the limit is
  // 44, and 16 covers it.
  Vec3 ClosestPoint(const Vec3& point) const override {
    const Bounds all = BoundsOf(Native());
    const float furthest = Distance(point, all.center) + Length(all.extents);
    for (float reach = 1; reach < 4 * (furthest + 1); reach *= 4) {
      if (const std::optional<Vec3> closest = ClosestWithin(point, reach)) return *closest;
    }
    // Reached when the surface yields no triangle, or when the point is not a number and the
    // loop's comparison fails at once.
    return all.center;
  }

  // Only the surface counts: a sphere wholly inside a closed mesh does not overlap it, while one
  // that just touches does.
  bool OverlapsSphere(const Vec3& point, float radius) const override {
    return ClosestWithin(point, radius).has_value();
  }

  void AppendTriangles(std::vector<Vec3>& corners) const override {
    Bounds all = BoundsOf(Native());
    all.Expand(1);
    ForEachTriangle(Native(), all, [&](const Triangle& triangle, int) {
      corners.insert(corners.end(), {triangle.a, triangle.b, triangle.c});
    });
  }

 private:
  // `reach` shrinks to each candidate's distance, but the box that was asked for keeps its first
  // size.
  std::optional<Vec3> ClosestWithin(const Vec3& point, float reach) const {
    std::optional<Vec3> best;
    ForEachTriangle(Native(), Bounds{point, Vec3(reach)}, [&](const Triangle& triangle, int) {
      const Vec3 candidate = triangle.ClosestPoint(point);
      if (Distance(candidate, point) > reach) return;
      reach = Distance(candidate, point);
      best = candidate;
    });
    return best;
  }
};

// The order of the members matters: the native shape points at the edge map and the triangle
// array, which points at the vectors, so each must be built before its user and destroyed after
// it.
class TriangleMeshShape final : public SurfaceShape {
 public:
  // There must be at least one vertex, since the address of the first is taken. Indices left over
  // after the last full three are ignored.
  TriangleMeshShape(std::vector<Vec3> vertices, std::vector<int> indices)
      : _vertices(std::move(vertices)),
        _indices(std::move(indices)),
        _triangles(static_cast<int>(_indices.size() / 3), _indices.data(), 3 * sizeof(int),
                   static_cast<int>(_vertices.size()), &_vertices[0].x, sizeof(Vec3)),
        _native(&_triangles, true) {
    _native.setMargin(kSurfaceMargin);
    btGenerateInternalEdgeInfo(&_native, &_edges);
  }

  btCollisionShape& Native() const override { return _native; }

 private:
  std::vector<Vec3> _vertices;
  std::vector<int> _indices;
  btTriangleIndexVertexArray _triangles;
  btTriangleInfoMap _edges;
  mutable btBvhTriangleMeshShape _native;
};

// The native shape is optional only because its constructor needs the lowest and highest height,
// which are known once the heights are in place.
class TerrainShape final : public SurfaceShape {
 public:
  TerrainShape(std::vector<float> heights, int resolution, const Vec2& cellSize) : _heights(std::move(heights)) {
    constexpr int kUpAxis = 1;
    constexpr bool kSplitFromLowestCorner = true;
    const auto [lowest, highest] = std::ranges::minmax(_heights);
    _native.emplace(resolution, resolution, _heights.data(), lowest, highest, kUpAxis, kSplitFromLowestCorner);
    _native->setLocalScaling({cellSize.x, 1, cellSize.y});
    _native->setMargin(kSurfaceMargin);
    const Vec2 size = cellSize * static_cast<float>(resolution - 1);
    // Bullet puts a heightfield's origin in the middle of its box, not at a corner. With 3 samples
    // a side, cells of 2 and heights from 1 to 5, the centre is (2, 3, 2).
    center = Vec3(size.x, lowest + highest, size.y) / 2.0f;
  }

  btCollisionShape& Native() const override { return *_native; }

 private:
  std::vector<float> _heights;
  mutable std::optional<btHeightfieldTerrainShape> _native;
};

// Both shapes must be convex, with poses in one common space. The detector also reports gaps, so
// the sign of the distance decides, and mere touching counts as overlap.
bool ConvexesOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                     const btTransform& poseB) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector(static_cast<const btConvexShape*>(&a), static_cast<const btConvexShape*>(&b), &simplex,
                             &depth);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = poseA;
  input.m_transformB = poseB;
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  return closest.m_hasResult && closest.m_distance <= 0;
}

}  // namespace

std::shared_ptr<const Shape> MakeMeshShape(std::vector<Vec3> vertices, std::vector<int> indices) {
  return std::make_shared<TriangleMeshShape>(std::move(vertices), std::move(indices));
}

std::shared_ptr<const Shape> MakeTerrainShape(std::vector<float> heights, int resolution, const Vec2& cellSize) {
  return std::make_shared<TerrainShape>(std::move(heights), resolution, cellSize);
}

// Swaps its arguments until `a` is a sphere or at least convex, so the cases below need handling
// one way round only. Two surfaces never overlap, as neither has an inside.
bool ShapesOverlap(const Shape& a, const Pose& poseA, const Shape& b, const Pose& poseB) {
  const auto isSphere = [](const Shape& shape) { return shape.Native().getShapeType() == SPHERE_SHAPE_PROXYTYPE; };
  if (isSphere(a)) return b.OverlapsSphere(poseB.ToLocal(poseA.position), a.innerRadius);
  if (isSphere(b)) return ShapesOverlap(b, poseB, a, poseA);
  if (!a.Native().isConvex()) return b.Native().isConvex() && ShapesOverlap(b, poseB, a, poseA);

  // Most of what is in a large volume is well inside, where the library has to work hardest.
  const Vec3 middle = poseB.ToLocal(poseA.position);
  // This test can only confirm. A miss proves nothing, because `a` may reach beyond its inner
  // sphere, so the exact tests follow.
  if (b.OverlapsSphere(middle, a.innerRadius)) return true;
  const btTransform relative = ToBullet(Pose{middle, Inverse(poseB.rotation) * poseA.rotation});
  if (b.Native().isConvex()) {
    return a.OverlapsSphere(poseA.ToLocal(poseB.position), b.innerRadius) ||
           ConvexesOverlap(a.Native(), relative, b.Native(), btTransform::getIdentity());
  }
  bool overlaps = false;
  // The walk over the triangles cannot be cut short, so after the first overlap the remaining
  // visits skip the costly test.
  ForEachTriangle(b.Native(), BoundsOf(a.Native(), relative), [&](const Triangle& triangle, int) {
    btTriangleShape face(ToBullet(triangle.a), ToBullet(triangle.b), ToBullet(triangle.c));
    face.setMargin(kSurfaceMargin);
    overlaps = overlaps || ConvexesOverlap(a.Native(), relative, face, btTransform::getIdentity());
  });
  return overlaps;
}

}  // namespace engine
