/*
 * Keeps one renderer for each line number and redraws it in place. DrawLine creates the renderer
 * on first use and gives it a look; later calls change its points and, if asked, its width.
 */
#include "game/environment/effects/line_render_manager.h"

namespace game {

ZV_DESCRIBE(zvLineRenderData, "zvEffects") {
  ZV_FIELDS(lineRendererMaterial, startColor, endColor, startWidth, endWidth, textureMode);
}

ZV_DESCRIBE(zvLineEntry, "zvEffects") { ZV_FIELDS(id, lineRenderdata); }

ZV_DESCRIBE(zvLineRenderer, "zvEffects") {}

ZV_DESCRIBE(zvLineRenderManager, "zvEffects") { ZV_FIELDS(defaultLineRenderData, lineEntries); }

void zvLineRenderer::SetRenderData(const Ref<zvLineRenderData>& look) {
  lineRenderData = look;
  if (!look) return;
  LineRenderer& drawn = *line();
  drawn.startColor = look->startColor;
  drawn.endColor = look->endColor;
  drawn.startWidth = look->startWidth;
  drawn.endWidth = look->endWidth;
  drawn.textureMode = look->textureMode;
  drawn.SetSharedMaterial(look->lineRendererMaterial);
}

void zvLineRenderer::SetPoints(const List<Vec3>& points) {
  // The object moves to the start of the line; an empty list, as ClearLine passes, leaves it where
  // it was.
  if (!points.IsEmpty()) Owner()->SetPosition(points.First());
  line()->points = points;
}

void zvLineRenderManager::DrawLine(const List<Vec3>& points, int& lineReference, float lineWidth,
                                   std::string_view visualId) {
  if (lineReference < 0) lineReference = nextId();
  const auto manager = Instance();
  if (!manager) return;
  // A reference into the map, so the renderer created below is stored under its number.
  Ref<zvLineRenderer>& renderer = manager->_lineById[lineReference];
  if (!renderer) {
    renderer = SceneObject::Create(fmt::format("lineRenderer_{}", lineReference))->Add<zvLineRenderer>();
    renderer->SetRenderData(manager->GetLineRenderData(visualId));
  }
  // The look is applied only on creation, so a width given once stays: after a draw at 0.2, a draw
  // with kWidthOfLook is still 0.2 wide.
  if (lineWidth != kWidthOfLook) renderer->line()->SetWidth(lineWidth);
  renderer->SetPoints(points);
}

void zvLineRenderManager::ClearLine(int lineReference) {
  if (lineReference <= 0 || !IsFound()) return;
  // Only the points go. The renderer and its look stay in the map for the next draw under this
  // number.
  if (const auto renderer = Instance()->_lineById.Get(lineReference)) renderer->SetPoints({});
}

Ref<zvLineRenderData> zvLineRenderManager::GetLineRenderData(std::string_view visualId) const {
  for (const zvLineEntry& entry : lineEntries) {
    // An entry without a look is passed over, so a later one with the same id can still match.
    if (!visualId.empty() && entry.id == visualId && entry.lineRenderdata) return entry.lineRenderdata;
  }
  return defaultLineRenderData;
}

}  // namespace game
