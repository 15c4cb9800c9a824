#pragma once

#include "engine/physics/collider.h"

namespace engine {

class Mesh;

/// A mesh's triangles, or their convex hull. A trigger, or a part of a body that is not kinematic, is always the hull.
class MeshCollider final : public Collider {
  ZV_TYPE(MeshCollider, Collider);

 public:
  /// Unless one was set, the mesh of the renderer on the same object.
  Ref<Mesh> GetMesh() const;
  /// Set it again after changing its vertices.
  void SetMesh(const Ref<Mesh>& mesh);
  bool IsConvex() const { return _convex; }
  void SetConvex(bool convex);

 private:
  std::shared_ptr<const Shape> MakeShape(const Vec3& scale, bool needsVolume) const override;

  Ref<Mesh> _mesh;
  bool _convex = false;
};

}  // namespace engine
