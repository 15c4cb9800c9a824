/*
 * Turns the size of a view into a scale, keeping no state between calls.
 */
#include "engine/canvas/canvas_scaler.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(CanvasScaler, "") { ZV_FIELDS(mode, referenceResolution, turnsWithScreen); }

float CanvasScaler::PixelsPerUnit(Vec2 viewPixels) const {
  if (mode == CanvasScaleMode::ConstantPixelSize) return 1;
  // Keeps the divisions below from meeting zero.
  Vec2 reference = glm::max(referenceResolution, 1.0f);
  // An 800 by 1420 view swaps the default reference and gets 1, not 0.56.
  if (turnsWithScreen && (viewPixels.y > viewPixels.x) != (reference.y > reference.x)) {
    std::swap(reference.x, reference.y);
  }
  return std::min(viewPixels.x / reference.x, viewPixels.y / reference.y);
}

}  // namespace engine
