#pragma once

#include "game/prelude.h"

namespace game {

enum class WaterQuality { Low, Medium, High };
ZV_ENUM(WaterQuality, Low, Medium, High);

/// A level sheet of water at its object's height.
// TODO(environment): draw it by `quality` and `reflectionLayers`; the water material mirrors only the sky.
class WaterSurface : public Component {
  ZV_TYPE(WaterSurface, Component);

 public:
  WaterQuality quality = WaterQuality::High;
  LayerMask reflectionLayers;

  /// The point of the surface straight above or below `position`.
  Vec3 PointAt(const Vec3& position) const { return {position.x, Owner()->Position().y, position.z}; }
};

}  // namespace game
