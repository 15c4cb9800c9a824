#pragma once

#include "game/prelude.h"

namespace game {

class WaterSurface;
class zvWaterZone;

/// Tells a water surface which cameras enter, stay in and leave its zone.
class zvNerroWaterVolume_ZoneDetection : public Component {
  ZV_TYPE(zvNerroWaterVolume_ZoneDetection, Component);

 public:
  Ref<zvWaterZone> waterZone;
  Ref<WaterSurface> volume;
  List<Ref<Camera>> inZone;

 protected:
  void LateFrame() override;
};

/// Has the quality manager watch the level from the start. A water's own settings do the rest.
class zvWaterQualityManager : public Component {
  ZV_TYPE(zvWaterQualityManager, Component);

 protected:
  void Started() override;
};

/// Marks water that reaches the horizon.
class zvNerroInfiniteWater : public Component {
  ZV_TYPE(zvNerroInfiniteWater, Component);
};

/// Marks the alternative water.
class zvTeskWaterController : public Component {
  ZV_TYPE(zvTeskWaterController, Component);
};

}  // namespace game
