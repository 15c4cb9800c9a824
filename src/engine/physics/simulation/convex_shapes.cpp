/*
 * Builds boxes, capsules and convex hulls, pairing a Bullet shape with hand-written closest-point,
 * cast and triangle code. Inside a shape, coordinates are around its own middle, and the `Make`
 * functions raise tiny sizes to a floor and store that middle in `center`. A hull is first cut
 * into triangles, which give its volume and middle, and input that encloses almost nothing becomes
 * a box instead. Rays at boxes and hulls are clipped against face planes, while spheres, and rays
 * at capsules, step along the sweep by closest points.
 */
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <array>

#include "engine/physics/simulation/geometry.h"

namespace engine {
namespace {

// Floor for half sizes and radii, so that a flat or zero-sized shape still has a volume to divide
// by.
constexpr float kLeastHalfSize = 5e-4f;

// Inertia of a solid box about its middle, per unit of mass. Half sizes 1, 2, 3 give (4 + 9) / 3 =
// 4.33 about x, 3.33 about y and 1.67 about z.
Vec3 BoxInertia(const Vec3& halfSize) {
  const Vec3 s = halfSize * halfSize;
  return Vec3(s.y + s.z, s.x + s.z, s.x + s.y) / 3.0f;
}

/// The faces of the smallest convex solid around `points`.
std::vector<Triangle> HullTriangles(std::span<const Vec3> points) {
  // Needs at least one point, and a `Vec3` that begins with x, y, z side by side, since the
  // library reads the floats in place.
  btConvexHullComputer hull;
  hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
  std::vector<Triangle> triangles;
  for (int face = 0; face < hull.faces.size(); ++face) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
    // Going back to the input points gives exact copies instead of the library's rounded vertices,
    // so corners shared by faces compare equal later.
    const auto corner = [&](int index) { return points[hull.original_vertex_index[index]]; };
    // Fans the face out from its first corner: corners 0 to 4 give (0,1,2), (0,2,3) and (0,3,4),
    // and the walk stops at the edge that returns to 0.
    for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != first->getSourceVertex();
         edge = edge->getNextEdgeOfFace()) {
      triangles.push_back(
          {corner(first->getSourceVertex()), corner(edge->getSourceVertex()), corner(edge->getTargetVertex())});
    }
  }
  return triangles;
}

void AppendCorners(std::span<const Triangle> triangles, std::vector<Vec3>& corners) {
  for (const Triangle& triangle : triangles) corners.insert(corners.end(), {triangle.a, triangle.b, triangle.c});
}

class BoxShape final : public Shape {
 public:
  explicit BoxShape(const Vec3& halfSize) : _halfSize(halfSize), _native(ToBullet(halfSize)) {
    volume = 8 * halfSize.x * halfSize.y * halfSize.z;
    unitInertia = BoxInertia(halfSize);
    innerCenters.assign(1, kZero);
    // The largest ball around the middle that fits: half sizes 1, 2, 3 give 1.
    innerRadius = std::min({halfSize.x, halfSize.y, halfSize.z});
  }

  btCollisionShape& Native() const override { return _native; }
  // A point inside comes back unchanged, bit for bit, and `Fixture::ClosestPoint` compares for
  // exactly that.
  Vec3 ClosestPoint(const Vec3& point) const override { return glm::clamp(point, -_halfSize, _halfSize); }

  std::optional<SurfaceHit> Cast(const Sweep& sweep) const override {
    // Clipping solves a ray in one pass, where stepping would end within a tolerance.
    if (!sweep.IsRay()) return CastAtConvex(sweep, 0, [this](const Vec3& point) { return ClosestPoint(point); });
    const Plane faces[] = {{kRight, _halfSize.x}, {kLeft, _halfSize.x},    {kUp, _halfSize.y},
                           {kDown, _halfSize.y},  {kForward, _halfSize.z}, {kBack, _halfSize.z}};
    return CastRayAtPlanes(sweep, faces);
  }

  void AppendTriangles(std::vector<Vec3>& corners) const override {
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {-1.0f, 1.0f}) {
        // One component of each is set below; the rest must start at zero.
        Vec3 out, u, v;
        out[axis] = side * _halfSize[axis];
        // `u` flips with the side and `v` does not, which reverses the winding on the opposite
        // face. For x, u cross v is +x on one side and -x on the other, so both faces look
        // outward.
        u[(axis + 1) % 3] = side * _halfSize[(axis + 1) % 3];
        v[(axis + 2) % 3] = _halfSize[(axis + 2) % 3];
        corners.insert(corners.end(), {out - u - v, out + u - v, out + u + v, out - u - v, out + u + v, out - u + v});
      }
    }
  }

 private:
  Vec3 _halfSize;
  mutable btBoxShape _native;
};

class CapsuleShape final : public Shape {
 public:
  CapsuleShape(float radius, int axis, float halfSegment) : _radius(radius) {
    _end[axis] = halfSegment;
    // The library wants the full distance between the middles of the two caps, without the caps
    // themselves.
    _native = MakeNative(radius, axis, 2 * halfSegment);
    innerRadius = radius;
    innerCenters = halfSegment > 0 ? std::vector{_end, -_end} : std::vector{kZero};

    const float r2 = radius * radius;
    // The two half balls make one whole ball; the cylinder between them is 2 * `halfSegment` long.
    const float ends = 4 * kPi * r2 * radius / 3;
    const float middle = 2 * kPi * r2 * halfSegment;
    const float h2 = halfSegment * halfSegment;
    volume = ends + middle;
    // Crosswise inertia per unit of mass. The 0.75 term comes from a half ball's centre of mass
    // lying 3/8 of the radius beyond its flat side. Radius 1 and half segment 1 weigh the ends 0.4
    // and the middle 0.6, giving 0.35 + 0.86 = 1.21 crosswise and 0.46 along the axis; with no
    // segment both formulas give a ball's 0.4.
    unitInertia = Vec3(middle * (r2 / 4 + h2 / 3) + ends * (0.4f * r2 + h2 + 0.75f * halfSegment * radius)) / volume;
    unitInertia[axis] = (middle * 0.5f + ends * 0.4f) * r2 / volume;
  }

  btCollisionShape& Native() const override { return *_native; }
  Vec3 ClosestPoint(const Vec3& point) const override {
    const Vec3 core = Core(point);
    return Distance(point, core) <= _radius ? point : core + Normalized(point - core) * _radius;
  }
  std::optional<SurfaceHit> Cast(const Sweep& sweep) const override {
    // The core is the bare segment and the radius its skin, so a ray at the round surface can use
    // the same stepping.
    return CastAtConvex(sweep, _radius, [this](const Vec3& point) { return Core(point); });
  }

  void AppendTriangles(std::vector<Vec3>& corners) const override {
    std::vector<Vec3> points;
    // Counts through the directions with components -1, 0 and 1. Cell 13 is the zero direction and
    // adds the cap middles, which lie inside the hull and drop out. The resulting mesh is a coarse
    // one, inscribed in the capsule.
    for (int cell = 0; cell < 27; ++cell) {
      const Vec3 out = Normalized(Vec3(cell % 3 - 1, cell / 3 % 3 - 1, cell / 9 - 1)) * _radius;
      points.insert(points.end(), {_end + out, -_end + out});
    }
    AppendCorners(HullTriangles(points), corners);
  }

 private:
  static std::unique_ptr<btCollisionShape> MakeNative(float radius, int axis, float segment) {
    if (segment <= 0) return std::make_unique<btSphereShape>(radius);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, segment);
    if (axis == 1) return std::make_unique<btCapsuleShape>(radius, segment);
    return std::make_unique<btCapsuleShapeZ>(radius, segment);
  }

  // `_end` is zero on two axes, so clamping lands on the segment. It must not be negative on the
  // third, or the clamp's bounds would cross.
  Vec3 Core(const Vec3& point) const { return glm::clamp(point, -_end, _end); }

  float _radius;
  Vec3 _end;
  std::unique_ptr<btCollisionShape> _native;
};

class HullShape final : public Shape {
 public:
  /// The faces are around the origin, and `halfSize` is that of their bounds.
  HullShape(std::vector<Triangle> faces, const Vec3& halfSize) : _faces(std::move(faces)) {
    constexpr float kMargin = 0.005f;  // Keeps resting contacts on the library's cheap path.
    std::vector<Vec3> points;
    innerRadius = kInfinity;
    for (const Triangle& face : _faces) {
      for (const Vec3& corner : {face.a, face.b, face.c}) {
        // Exact comparison suffices, because equal corners went through the same subtraction. The
        // search is quadratic in the number of corners.
        if (std::ranges::find(points, corner) == points.end()) points.push_back(corner);
      }
      // Signed volume of the tetrahedron from the origin to this face; the normal is twice the
      // area long, hence 6 and not 3.
      volume += Dot(face.Normal(), face.a) / 6;
      const Vec3 normal = Normalized(face.Normal());
      // A sliver without area has no direction to make a plane of, though it stays in `_faces`.
      if (normal == kZero) continue;
      _planes.push_back({normal, Dot(normal, face.a)});
      innerRadius = std::min(innerRadius, _planes.back().offset);
    }
    // Without planes the radius would still be infinite.
    innerRadius = _planes.empty() ? kLeastHalfSize : std::max(innerRadius, kLeastHalfSize);
    innerCenters.assign(1, kZero);
    // An approximation: the inertia of the box around the hull.
    unitInertia = BoxInertia(halfSize);
    for (const Vec3& point : points) _native.addPoint(ToBullet(point), false);
    _native.setMargin(kMargin);
    // Once for all points, and after the margin is set, since the cached bounds include it.
    _native.recalcLocalAabb();
  }

  btCollisionShape& Native() const override { return _native; }

  Vec3 ClosestPoint(const Vec3& point) const override {
    const auto isBehind = [&](const Plane& plane) { return Dot(plane.normal, point) <= plane.offset; };
    if (!_planes.empty() && std::ranges::all_of(_planes, isBehind)) return point;
    Vec3 best = _faces.front().a;
    for (const Triangle& face : _faces) {
      // A face seen from behind cannot hold the closest point to an outside point. One without
      // area gives 0 here and is still tried by its edges.
      if (Dot(face.Normal(), point - face.a) < 0) continue;
      const Vec3 candidate = face.ClosestPoint(point);
      if (LengthSquared(candidate - point) < LengthSquared(best - point)) best = candidate;
    }
    return best;
  }

  std::optional<SurfaceHit> Cast(const Sweep& sweep) const override {
    if (sweep.IsRay()) return CastRayAtPlanes(sweep, _planes);
    return CastAtConvex(sweep, 0, [this](const Vec3& point) { return ClosestPoint(point); });
  }

  void AppendTriangles(std::vector<Vec3>& corners) const override { AppendCorners(_faces, corners); }

 private:
  std::vector<Triangle> _faces;
  std::vector<Plane> _planes;
  mutable btConvexHullShape _native;
};

std::shared_ptr<const Shape> Centered(std::shared_ptr<Shape> shape, const Vec3& center) {
  shape->center = center;
  return shape;
}

}  // namespace

std::shared_ptr<const Shape> MakeBoxShape(const Vec3& center, const Vec3& halfSize) {
  // Takes the size of negative values: (-1, 0, 2) becomes (1, 0.0005, 2).
  return Centered(std::make_shared<BoxShape>(glm::max(glm::abs(halfSize), kLeastHalfSize)), center);
}

std::shared_ptr<const Shape> MakeCapsuleShape(const Vec3& center, float radius, int axis, float halfSegment) {
  radius = std::max(std::abs(radius), kLeastHalfSize);
  // A negative or tiny segment becomes exactly 0, which makes the capsule a ball.
  return Centered(std::make_shared<CapsuleShape>(radius, axis, halfSegment > kLeastHalfSize ? halfSegment : 0), center);
}

// `points` must not be empty.
std::shared_ptr<const Shape> MakeHullShape(std::span<const Vec3> points) {
  constexpr float kLeastVolume = 1e-7f;
  Bounds bounds{points.front(), kZero};
  for (const Vec3& point : points) bounds.Encapsulate(point);

  std::vector<Triangle> faces = HullTriangles(points);
  float volume = 0;
  Vec3 moment;
  for (const Triangle& face : faces) {
    // Measured from the middle of the bounds and not the origin, which keeps the terms small, and
    // rounding with them, for points far away.
    const float wedge = Dot(face.Normal(), face.a - bounds.center) / 6;
    volume += wedge;
    // A tetrahedron's centroid is the mean of its four corners, here weighted by its volume.
    moment += (face.a + face.b + face.c + bounds.center) * (wedge / 4);
  }
  // Flat input, or input that gave no faces, ends here, before the division by `volume` and before
  // `HullShape` could get an empty list. A patch of 0.1 by 0.1 has to be thicker than 0.00001 to
  // pass.
  if (volume < kLeastVolume) return MakeBoxShape(bounds.center, bounds.extents);

  const Vec3 middle = moment / volume;
  // `HullShape` measures offsets and volume from the origin, so the faces must move before it is
  // built.
  for (Triangle& face : faces) face = {face.a - middle, face.b - middle, face.c - middle};
  return Centered(std::make_shared<HullShape>(std::move(faces), bounds.extents), middle);
}

}  // namespace engine
