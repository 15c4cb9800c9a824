#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/enum.h"

namespace engine {

ZV_ENUM(CanvasScaleMode, ConstantPixelSize, ScaleWithScreenSize);

/// Decides how many pixels a unit of the canvas on its object takes. Without one, a unit is a pixel.
class CanvasScaler final : public Component {
  ZV_TYPE(CanvasScaler, Component);

 public:
  CanvasScaleMode mode = CanvasScaleMode::ScaleWithScreenSize;
  /// Scaling with the screen, the canvas is just large enough to hold this many units.
  Vec2 referenceResolution{1420, 800};
  /// Stands the reference on end in a view that is higher than wide, so that things keep their size when it turns.
  bool turnsWithScreen = true;

  float PixelsPerUnit(Vec2 viewPixels) const;
};

}  // namespace engine
