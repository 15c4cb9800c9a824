#pragma once

#include "game/environment/water/water_manager.h"
#include "game/prelude.h"

namespace game {

class WaterSurface;

/// Keeps a water surface's quality and reflections in step with the quality level.
class zvWaterSettings : public Component {
  ZV_TYPE(zvWaterSettings, Component);

 public:
  Ref<WaterSurface> water;  ///< The one on its own object when empty.
  bool useQuality = true;   ///< Follow later changes of the level too.

  // What the water reflects at each level.
  LayerMask LowFiLayers;
  LayerMask GreatLayers;
  LayerMask FrogtasticLayers;
  LayerMask UltronLayers;

 protected:
  void Started() override;
  void Frame() override;

 private:
  void JoinWater();
  void ApplyQuality();

  int _qualityLevel = 0;
};

/// A water manager that takes the water's level from one surface.
class zvRealisticWaterManager : public zvWaterManager {
  ZV_TYPE(zvRealisticWaterManager, zvWaterManager);

 public:
  Ref<WaterSurface> waterRipples;

  float _GetWaterLevelAtPosition(const Vec3& position) override;
};

}  // namespace game
