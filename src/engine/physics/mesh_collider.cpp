/*
 * Gives a collider the triangles or convex hull of a mesh, either one that was set or one borrowed
 * from a renderer. MakeShape looks for a living shape in the simulation's shared table and builds
 * one only if there is none. The table holds weak references, so a shape lives as long as somebody
 * uses it.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/object/describe.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

ZV_DESCRIBE(MeshCollider, "") { ZV_FIELDS(_mesh, _convex); }

namespace {

std::shared_ptr<const Shape> BuildShape(const Mesh& mesh, const Vec3& scale, bool isHull) {
  std::vector<Vec3> vertices;
  for (const Vec3& position : mesh.positions) {
    if (!IsFinite(position)) RaiseFault("a vertex is not finite");
    vertices.push_back(position * scale);
  }
  if (isHull) return MakeHullShape(vertices);

  std::vector<int> indices(mesh.indices.begin(), mesh.indices.end());
  // An odd number of negative scales turns the triangles inside out. Swapping two corners restores
  // their facing: (-1, 1, 1) needs it, (-1, -1, 1) does not.
  const bool isMirrored = scale.x * scale.y * scale.z < 0;
  for (size_t first = 0; isMirrored && first + 2 < indices.size(); first += 3) {
    std::swap(indices[first], indices[first + 1]);
  }
  return MakeMeshShape(std::move(vertices), std::move(indices));
}

}  // namespace

Ref<Mesh> MeshCollider::GetMesh() const {
  if (_mesh) return _mesh;
  const Ref<MeshRenderer> renderer = GetInChildren<MeshRenderer>();
  // A model shows its mesh on a child, which will do as long as it sits right where this object does.
  const bool fits = renderer && renderer->Owner()->LocalToWorld() == Owner()->LocalToWorld();
  return fits ? renderer->SharedMesh() : nullptr;
}

void MeshCollider::SetMesh(const Ref<Mesh>& mesh) {
  _mesh = mesh;
  // Done even for the same mesh, since its vertices may have changed.
  Reshape();
}

void MeshCollider::SetConvex(bool convex) {
  if (std::exchange(_convex, convex) != convex) Reshape();
}

std::shared_ptr<const Shape> MeshCollider::MakeShape(const Vec3& scale, bool needsVolume) const {
  const Ref<Mesh> mesh = GetMesh();
  if (!mesh || mesh->indices.Count() < 3 || !mesh->IsSound()) return nullptr;

  // Rounded, so that copies which differ only in how they are turned share one shape.
  constexpr float kScaleSteps = 16384;
  // Steps are 1/16384, about 0.00006: a scale of 1.00001 becomes 16384.16, rounds to 16384 and
  // comes back as 1.
  const Vec3 rounded = glm::round(scale * kScaleSteps) / kScaleSteps;
  const bool isHull = _convex || needsVolume;
  const Simulation::ShapeKey key{mesh->Serial(), mesh->Version(), {rounded.x, rounded.y, rounded.z}, isHull};
  auto& shared = Simulation::Get().sharedShapes;
  if (std::shared_ptr<const Shape> shape = shared[key].lock()) return shape;

  // This also drops the empty entry that the lookup above has just made for `key`, so the shape is
  // stored afterwards.
  std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
  const std::shared_ptr<const Shape> shape = BuildShape(*mesh, rounded, isHull);
  shared[key] = shape;
  return shape;
}

}  // namespace engine
