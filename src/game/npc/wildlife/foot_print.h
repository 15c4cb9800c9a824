#pragma once

#include "game/prelude.h"

namespace game {

class zvPaintTrailRenderer;

/// Leaves a print of paint where its foot stands, on `depositLayerMask`; the frog's footsteps call `TryPrint`.
class zvFootPrint : public Component {
  ZV_TYPE(zvFootPrint, Component);

 public:
  LayerMask depositLayerMask;
  Ref<zvPaintTrailRenderer> printRendererPrefab;  ///< Made at the start when there is no renderer.
  Ref<zvPaintTrailRenderer> printRenderer;
  int lastMark = -1;
  bool shareRenderer = true;  ///< Nothing reads it.
  Ref<SceneObject> footTransform;

  static constexpr float kCastRise = 0.3f;  ///< Metres above the foot that the cast starts.
  static constexpr float kCastLength = 1;   ///< Metres.
  static constexpr float kWidth = 0.3f;     ///< Metres across a print.
  static constexpr float kIntensity = 0.9f;

  void TryPrint();

 protected:
  void Started() override;
};

}  // namespace game
