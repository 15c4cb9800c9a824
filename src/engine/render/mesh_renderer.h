#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh at its object's pose. On static objects, neighbours that share a material are drawn as one.
class MeshRenderer : public Renderer {
  ZV_TYPE(MeshRenderer, Renderer);

 public:
  Ref<Mesh> SharedMesh() const { return _mesh; }
  void SetSharedMesh(const Ref<Mesh>& mesh);
  /// The mesh after making it a copy that belongs to this renderer, if it was not one yet; a new one if there is none.
  Ref<Mesh> OwnMesh();

  /// Multiplies the colours without costing a material, and so a draw call, of its own.
  Color Tint() const { return _tint; }
  void SetTint(Color tint);

  Bounds WorldBounds() const override;
  void Collect(const DrawView& view, DrawItems& items) override;
  /// Whether it may be merged with its neighbours.
  virtual bool IsBatchable() const;

 protected:
  void Created() override;

 private:
  Ref<Mesh> _mesh;
  Color _tint;
  std::shared_ptr<Mesh> _ownMesh;
  std::shared_ptr<Mesh> _inheritedMesh;  ///< The own mesh of the renderer that this is a copy of.
  mutable Bounds _worldBounds;
  mutable std::optional<std::array<uint32_t, 3>> _boundsVersions;  ///< Of the pose, the look and the mesh.
};

}  // namespace engine
