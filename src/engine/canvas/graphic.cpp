/*
 * Keeps a graphic's mesh between frames and wraps it in a draw item with its current color and
 * place.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rectangle.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(Graphic, "") { ZV_FIELDS(color, raycastTarget, material); }

void Graphic::FieldsChanged() {
  MarkMeshStale();
  Invalidate();
}

DrawItem Graphic::MakeItem(Shading shading, const GraphicView& view) {
  const Rect rect = GetRectangle()->LocalRect();
  // An empty `_builtFor` equals no rectangle, so a stale mesh is always rebuilt.
  if (_builtFor != rect) {
    _mesh.Clear();
    BuildMesh(rect, _mesh);
    _builtFor = rect;
  }
  // The item points into this graphic, which must outlive it.
  return {.mesh = &_mesh,
          .material = (material ? material : CanvasSystem::Get().PlainMaterial(shading, view.inWorld)).Get(),
          .matrix = Owner()->LocalToWorld(),
          .tint = WithAlpha(color, color.a * view.alpha)};
}

}  // namespace engine
