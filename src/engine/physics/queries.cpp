/*
 * Answers casts and overlaps in three stages: the broadphase gathers candidates, Select filters
 * them and puts them in order of age, and a test against the shape itself decides. Rays are sphere
 * casts of radius zero, and sphere overlaps are capsules of no length, so each pair shares one
 * path. CastRayAt skips the first two stages because its collider is given, and TextureCoordinate
 * works from a finished hit.
 */
#include "engine/physics/queries.h"

#include "engine/object/world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/simulation/fixture.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

/// Stands in for an infinite length.
constexpr float kLongestCast = 1e5f;

// Searches get the broadphase from here, so that none reads it before the simulation has synced.
Broadphase& CurrentBroadphase() {
  Simulation::Get().Sync();
  return Simulation::Get().broadphase;
}

std::optional<Sweep> MakeSweep(const Vec3& origin, float radius, const Vec3& direction, float distance) {
  // Infinity is a legal distance, and the default one, so distance is tested only for NaN; the
  // minimum below cuts it to kLongestCast.
  if (!IsFinite(origin) || !IsFinite(direction) || !IsFinite(radius) || std::isnan(distance)) {
    RaiseFault("a cast was given a number that is not finite");
  }
  // A zero direction or a negative distance finds nothing, but a distance of 0 is still a cast. A
  // negative radius is raised to 0, which makes the sweep a ray.
  if (Normalized(direction) == kZero || distance < 0) return std::nullopt;
  return Sweep{origin, Normalized(direction), std::min(distance, kLongestCast), std::max(radius, 0.0f)};
}

/// Those that the query is after, oldest first so that ties fall the same way in every run.
std::vector<Fixture*> Select(std::vector<Fixture*> fixtures, LayerMask layers, QueryTriggers triggers,
                             const LeaveOut& leaveOut = {}) {
  const auto isLeftOut = [&](const Fixture* fixture) {
    if (leaveOut.body && fixture->body && leaveOut.body == &fixture->body->component) return true;
    return leaveOut.object && fixture->collider.Owner()->IsWithin(leaveOut.object);
  };
  std::erase_if(fixtures, [&](const Fixture* fixture) {
    // Only Ignore drops triggers; Default and Hit both keep them.
    return !layers.Contains(fixture->layer) || (fixture->isTrigger && triggers == QueryTriggers::Ignore) ||
           isLeftOut(fixture);
  });
  std::ranges::sort(fixtures, {}, [](const Fixture* fixture) { return fixture->collider.Serial(); });
  return fixtures;
}

/// The normal of the face that a sphere struck. A sphere meets an edge or a corner along the line from there to its
/// centre, which says nothing of the surface: a floor's edge would read as a slope. A short ray along the sweep just
/// beside the edge finds the face itself: on the centre's side when the sweep runs into the shape there, else on the
/// other, as when a sphere comes straight down past a floor's edge. A round shape or a plain face answers about the
/// same, and then the line to the centre stands, being the truer there.
Vec3 FaceNormal(const Fixture& fixture, const Sweep& sweep, const SurfaceHit& hit) {
  constexpr float kInset = 1e-3f;    // Metres beside the edge.
  constexpr float kLead = 0.01f;     // Metres before the point where the ray starts.
  constexpr float kSameDegrees = 5;  // Between the two, for a round shape or a plain face.
  if (sweep.IsRay()) return hit.normal;
  // The part of the normal that lies across the sweep, pointing to the centre's side. For a sphere
  // falling along (0, -1, 0) that meets a floor's edge with normal (0.6, 0.8, 0), it is (1, 0, 0).
  // The first ray then passes beside the floor, and the second, on the other side, finds its face
  // with normal (0, 1, 0). That is about 37 degrees from the line to the centre, so the face's
  // normal is returned.
  const Vec3 aside = Normalized(hit.normal - sweep.direction * Dot(hit.normal, sweep.direction));
  for (const float side : {1.0f, -1.0f}) {
    const Vec3 start = hit.point + aside * (side * kInset) - sweep.direction * kLead;
    // The ray runs from 1 cm before the struck point to 1 cm past it.
    if (const std::optional<SurfaceHit> face = fixture.Cast({start, sweep.direction, 2 * kLead})) {
      return Angle(face->normal, hit.normal) < kSameDegrees ? hit.normal : face->normal;
    }
  }
  return hit.normal;
}

// Fills both normals with the hit's own; sphere casts replace the second with FaceNormal
// afterwards.
RayHit Describe(const SurfaceHit& hit, Fixture& fixture) {
  return {hit.point,
          hit.normal,
          hit.normal,
          hit.distance,
          &fixture.collider,
          fixture.body ? &fixture.body->component : nullptr,
          fixture.body ? &fixture.body->Object() : &fixture.Object(),
          hit.triangle};
}

List<Ref<Collider>> Overlap(const Shape& shape, const Pose& pose, const Bounds& bounds, LayerMask layers,
                            QueryTriggers triggers, const LeaveOut& leaveOut) {
  // The bounds are derived from the caller's numbers, so checking them here serves every overlap.
  if (!IsFinite(bounds.center) || !IsFinite(bounds.extents)) RaiseFault("an overlap's volume is not finite");
  List<Ref<Collider>> found;
  for (Fixture* fixture : Select(CurrentBroadphase().Within(bounds), layers, triggers, leaveOut)) {
    // Bounds may touch where the shapes do not, so each candidate is tested exactly.
    if (ShapesOverlap(shape, pose, *fixture->shape, fixture->pose)) found.Add(&fixture->collider);
  }
  return found;
}

}  // namespace

std::optional<RayHit> CastSphere(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                 LayerMask layers, QueryTriggers triggers, const LeaveOut& leaveOut) {
  std::optional<Sweep> sweep = MakeSweep(origin, radius, direction, distance);
  if (!sweep) return std::nullopt;
  std::optional<RayHit> nearest;
  for (Fixture* fixture : Select(CurrentBroadphase().Along(*sweep), layers, triggers, leaveOut)) {
    const std::optional<SurfaceHit> hit = fixture->Cast(*sweep);
    // On a tie the earlier fixture stays, which is the older one because Select sorted them.
    if (!hit || (nearest && hit->distance >= nearest->distance)) continue;
    nearest = Describe(*hit, *fixture);
    nearest->faceNormal = FaceNormal(*fixture, *sweep, *hit);
    // Later fixtures are cast against only up to the nearest hit so far: after a hit at 3 m, a 10
    // m sweep goes on as one of 3 m.
    sweep->distance = hit->distance;
  }
  return nearest;
}

List<RayHit> CastSphereAll(const Vec3& origin, float radius, const Vec3& direction, float distance, LayerMask layers,
                           QueryTriggers triggers, const LeaveOut& leaveOut) {
  const std::optional<Sweep> sweep = MakeSweep(origin, radius, direction, distance);
  if (!sweep) return {};
  List<RayHit> hits;
  for (Fixture* fixture : Select(CurrentBroadphase().Along(*sweep), layers, triggers, leaveOut)) {
    // Cast misses what the sphere starts inside, so those fixtures are found by an overlap test
    // first. Each fixture takes one branch or the other and is listed at most once.
    if (!sweep->IsRay() && fixture->shape->OverlapsSphere(fixture->pose.ToLocal(origin), radius)) {
      const Vec3 nearest = fixture->ClosestPoint(origin);
      const Vec3 outward = origin - nearest;
      // With the centre inside the collider, the nearest point is the centre itself and gives no
      // direction, so the normal faces back along the sweep.
      const Vec3 normal = Length(outward) > kTinyLength ? Normalized(outward) : -sweep->direction;
      hits.Add(Describe({nearest, normal}, *fixture));
    } else if (const std::optional<SurfaceHit> hit = fixture->Cast(*sweep)) {
      hits.Add(Describe(*hit, *fixture));
      hits.Last().faceNormal = FaceNormal(*fixture, *sweep, *hit);
    }
  }
  hits.Sort([](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RayHit> CastRay(const Vec3& origin, const Vec3& direction, float distance, LayerMask layers,
                              QueryTriggers triggers, const LeaveOut& leaveOut) {
  return CastSphere(origin, 0, direction, distance, layers, triggers, leaveOut);
}

List<RayHit> CastRayAll(const Vec3& origin, const Vec3& direction, float distance, LayerMask layers,
                        QueryTriggers triggers, const LeaveOut& leaveOut) {
  return CastSphereAll(origin, 0, direction, distance, layers, triggers, leaveOut);
}

std::optional<RayHit> CastLine(const Vec3& from, const Vec3& to, LayerMask layers, QueryTriggers triggers,
                               const LeaveOut& leaveOut) {
  // The direction need not have unit length, as MakeSweep normalizes it. Equal ends give a zero
  // direction and so no hit.
  return CastRay(from, to - from, Distance(from, to), layers, triggers, leaveOut);
}

std::optional<RayHit> CastRayAt(const Ref<Collider>& collider, const Vec3& origin, const Vec3& direction,
                                float distance) {
  Simulation::Get().Sync();
  const std::optional<Sweep> ray = MakeSweep(origin, 0, direction, distance);
  // Select is not used here, so neither layers nor triggers are filtered; a collider whose fixture
  // is not listed is simply missed.
  if (!ray || !collider || !Fixture::Of(*collider).IsListed()) return std::nullopt;
  Fixture& fixture = Fixture::Of(*collider);
  const std::optional<SurfaceHit> hit = fixture.Cast(*ray);
  return hit ? std::optional(Describe(*hit, fixture)) : std::nullopt;
}

List<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers, QueryTriggers triggers,
                                  const LeaveOut& leaveOut) {
  return OverlapCapsule(center, center, radius, layers, triggers, leaveOut);
}

List<Ref<Collider>> OverlapCapsule(const Vec3& from, const Vec3& to, float radius, LayerMask layers,
                                   QueryTriggers triggers, const LeaveOut& leaveOut) {
  constexpr int kAlongY = 1;
  // Also turns an infinite radius into a finite one, which the check in Overlap would otherwise
  // refuse.
  radius = Clamp(radius, 0, kLongestCast);
  // The capsule is built upright around zero, and the pose turns and moves it onto the segment.
  // From (0, 0, 0) to (4, 0, 0) with radius 1, the centre is (2, 0, 0) and the extents are (3, 1,
  // 1), so x runs from -1 to 5.
  const Pose pose{(from + to) / 2.0f, FromToRotation(kUp, to - from)};
  const Bounds bounds{pose.position, glm::abs(to - from) / 2.0f + radius};
  return Overlap(*MakeCapsuleShape(kZero, radius, kAlongY, Distance(from, to) / 2), pose, bounds, layers, triggers,
                 leaveOut);
}

List<Ref<Collider>> OverlapBox(const Vec3& center, const Vec3& halfSize, const Quat& rotation, LayerMask layers,
                               QueryTriggers triggers, const LeaveOut& leaveOut) {
  const Pose pose{center, Normalized(rotation)};
  // The broadphase takes unrotated bounds, so the box is carried through its pose to get them.
  const Bounds bounds = Bounds{kZero, glm::abs(halfSize)}.Transformed(ComposeMatrix(center, pose.rotation, kOne));
  return Overlap(*MakeBoxShape(kZero, halfSize), pose, bounds, layers, triggers, leaveOut);
}

List<Ref<Collider>> StaticColliders(LayerMask layers) {
  List<Ref<Collider>> found;
  const Bounds everywhere{kZero, Vec3(kLongestCast)};
  for (Fixture* fixture : Select(CurrentBroadphase().Within(everywhere), layers, QueryTriggers::Ignore)) {
    // A layer whose mask is empty touches nothing, so its colliders are no obstacle and are left
    // out.
    const bool collidesAtAll = Simulation::Get().layers[fixture->layer] != LayerMask{};
    if (!fixture->body && collidesAtAll) found.Add(&fixture->collider);
  }
  return found;
}

Vec2 TextureCoordinate(const RayHit& hit) {
  const Ref<MeshCollider> collider = hit.collider.As<MeshCollider>();
  const Ref<Mesh> mesh = collider ? collider->GetMesh() : nullptr;
  // The triangle's last index has to exist: triangle 4 uses indices 12 to 14. Convex colliders
  // have no triangle number and end here.
  if (!mesh || mesh->uvs.IsEmpty() || hit.triangle < 0 || !mesh->indices.HasIndex(3 * hit.triangle + 2)) return {};

  // The mesh's positions are in the object's space, while the hit is in world space.
  const Vec3 point = collider->Owner()->PointToLocal(hit.point);
  // The remainder wraps round the triangle: for corner 2, the other two are 3 % 3 = 0 and 4 % 3 =
  // 1.
  const auto vertex = [&](int corner) { return mesh->indices[3 * hit.triangle + corner % 3]; };
  Vec2 sum;
  float total = 0;
  for (int corner = 0; corner < 3; ++corner) {
    // Weighs each corner by the triangle between the point and the other two corners. At corner 0
    // the other weights are 0, leaving its coordinate alone; at the centroid all three are equal.
    // The cross product's length is twice the area, which cancels in the division by the total.
    const float oppositeArea =
        Length(Cross(mesh->positions[vertex(corner + 1)] - point, mesh->positions[vertex(corner + 2)] - point));
    sum += mesh->uvs[vertex(corner)] * oppositeArea;
    total += oppositeArea;
  }
  // A triangle without area has a total of 0, and its sum is then zero too, so the division is
  // skipped.
  return total > 0 ? sum / total : sum;
}

}  // namespace engine
