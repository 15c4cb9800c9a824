#include "game/npc/wildlife/foot_print.h"

#include "engine/physics/queries.h"
#include "game/environment/effects/paint_trail_renderer.h"

namespace game {

ZV_DESCRIBE(zvFootPrint, "zvNPC") {
  ZV_FIELDS(depositLayerMask, printRendererPrefab, printRenderer, lastMark, shareRenderer, footTransform);
  ZV_OPERATIONS(TryPrint);
}

void zvFootPrint::Started() {
  if (!printRenderer && printRendererPrefab) printRenderer = Instantiate(printRendererPrefab);
}

void zvFootPrint::TryPrint() {
  const Ref<SceneObject> foot = footTransform ? footTransform : Owner();
  // Only ground of the mask takes a print: without it below, a print would hang in the air at the foot.
  const auto hit = CastRay(foot->Position() + kCastRise * kUp, kDown, kCastLength, depositLayerMask);
  if (!hit || !printRenderer) return;
  const Vec3 orientation = Dot(hit->normal, kUp) < 1 ? foot->Right() : kRight;
  lastMark = printRenderer->AddDrop(hit->point, hit->normal, orientation, kWidth, kIntensity);
}

}  // namespace game
