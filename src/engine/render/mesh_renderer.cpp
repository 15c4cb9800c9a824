/*
 * Supplies a mesh, its pose and its tint to the drawing, and decides whether it may be merged with
 * others. Setters report through `LookChanged`, whose version, together with those of the pose and
 * the mesh, tells when the cached world bounds are out of date.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/object/describe.h"
#include "engine/render/own_copy.h"

namespace engine {

ZV_DESCRIBE(MeshRenderer, "") { ZV_FIELDS(_mesh, _tint); }

void MeshRenderer::Created() {
  Renderer::Created();
  // Holds a mesh that is owned by shared pointers, so it outlives the renderer it was copied from;
  // for other meshes the lock gives null.
  if (_mesh) _inheritedMesh = _mesh->weak_from_this().lock();
}

void MeshRenderer::SetSharedMesh(const Ref<Mesh>& mesh) {
  _mesh = mesh;
  LookChanged();
}

Ref<Mesh> MeshRenderer::OwnMesh() {
  // After `SetSharedMesh` has put in another mesh the pointers differ, and a fresh copy is made of
  // that one.
  if (!_mesh || _mesh.Get() != _ownMesh.get()) {
    _ownMesh = _mesh ? MakeOwnCopy(*_mesh) : std::make_shared<Mesh>();
    SetSharedMesh(_ownMesh.get());
  }
  return _mesh;
}

void MeshRenderer::SetTint(Color tint) {
  if (tint != _tint) LookChanged();
  _tint = tint;
}

Bounds MeshRenderer::WorldBounds() const {
  const SceneObject& owner = *Owner();
  if (!_mesh) return {owner.Position(), kZero};
  const std::array versions{owner.PoseVersion(), LookVersion(), _mesh->Version()};
  if (_boundsVersions != versions) {
    _boundsVersions = versions;
    _worldBounds = _mesh->GetBounds().Transformed(owner.LocalToWorld());
  }
  return _worldBounds;
}

void MeshRenderer::Collect(const DrawView& /*view*/, DrawItems& items) {
  if (_mesh) CollectMesh(*_mesh, Owner()->LocalToWorld(), _tint, items);
}

bool MeshRenderer::IsBatchable() const {
  return _mesh && !_ownMesh && !hosted && !Group() && Owner()->IsStatic() && !Owner()->Wants(Hook::AboutToBeDrawn);
}

}  // namespace engine
