#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/render/draw_item.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// What a canvas tells a graphic when it asks for its triangles.
struct GraphicView {
  const DrawView& view;
  float alpha;   ///< Of the groups above.
  bool inWorld;  ///< Walls can hide it.
};

/// Something that a canvas draws, after its parents and its earlier siblings, and that a raycast can hit.
class Graphic : public CanvasElement {
  ZV_TYPE(Graphic, CanvasElement);

 public:
  Color color;                ///< A clear graphic is not drawn, but is still hit.
  bool raycastTarget = true;  ///< Whether it can be hit.
  Ref<Material> material;     ///< Empty for the plain look.

  /// Adds what it draws.
  virtual void Collect(const GraphicView& view, DrawItems& items) = 0;

  void FieldsChanged() override;

 protected:
  /// Fills an empty mesh for `rect`, which is in the object's space.
  virtual void BuildMesh(const Rect& /*rect*/, Mesh& /*mesh*/) {}
  /// An item with the mesh, which is built again only if it is stale or the rectangle has changed.
  DrawItem MakeItem(Shading shading, const GraphicView& view);
  void MarkMeshStale() { _builtFor.reset(); }

 private:
  Mesh _mesh;
  std::optional<Rect> _builtFor;
};

}  // namespace engine
