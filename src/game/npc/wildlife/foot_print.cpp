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
  Vec3 position = foot->Position();
  Vec3 normal = kUp;
  if (const auto hit = CastRay(position + kCastRise * kUp, kDown, kCastLength, depositLayerMask)) {
    position = hit->point;
    normal = hit->normal;
  }
  const Vec3 orientation = Dot(normal, kUp) < 1 ? foot->Right() : kRight;
  if (printRenderer) lastMark = printRenderer->AddDrop(position, normal, orientation, kWidth, kIntensity);
}

}  // namespace game
