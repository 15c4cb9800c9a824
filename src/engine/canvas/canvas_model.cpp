/*
 * Gathers the draw items of the hosted renderers below it, then tints and fades them like a
 * graphic.
 */
#include "engine/canvas/canvas_model.h"

#include "engine/object/describe.h"
#include "engine/render/renderer.h"

namespace engine {

ZV_DESCRIBE(CanvasModel, "") {}

void CanvasModel::Collect(const GraphicView& view, DrawItems& items) {
  const size_t first = items.size();
  for (const auto& renderer : GetAllInChildren<Renderer>()) {
    if (renderer->hosted && renderer->IsLive()) renderer->Collect(view.view, items);
  }
  // Items before `first` come from earlier graphics and must keep their tint.
  for (DrawItem& item : std::span(items).subspan(first)) item.tint = item.tint * WithAlpha(color, color.a * view.alpha);
}

void CanvasModel::Host(bool hosted) {
  for (const auto& renderer : GetAllInChildren<Renderer>(Inactive::Include)) renderer->hosted = hosted;
}

}  // namespace engine
