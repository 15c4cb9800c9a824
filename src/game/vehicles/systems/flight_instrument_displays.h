#pragma once

#include "game/prelude.h"
#include "game/vehicles/airplane/airplane_instruments.h"

namespace game {

/// The cockpit's airspeed needle: a full turn at `maxIndicatedKnots`.
class zvAirSpeedDisplay : public Component, public IAirplaneUI {
  ZV_TYPE(zvAirSpeedDisplay, Component);

 public:
  Ref<PM_Airplane_Characteristics> characteristics;
  Ref<SceneObject> pointer;  ///< Its own object when empty as it starts.
  float maxIndicatedKnots = 160;
  float mphToKnts = 0;  ///< Authored; not read.

  void HandleAirplaneUI() override;

 protected:
  void Started() override;
};

/// The cockpit's altimeter needle: a turn per 1000 feet with `useHundreds`, else per 10,000.
class zvAltimeterDisplay : public Component, public IAirplaneUI {
  ZV_TYPE(zvAltimeterDisplay, Component);

 public:
  Ref<PM_Airplane_Controller> airplane;
  Ref<SceneObject> pointer;  ///< Its own object when empty as it starts.
  bool useHundreds = true;

  void HandleAirplaneUI() override;

 protected:
  void Started() override;
};

/// The cockpit's bank dial, which shows the sine of the bank as if it were degrees.
class zvAttitudeDisplay : public Component, public IAirplaneUI {
  ZV_TYPE(zvAttitudeDisplay, Component);

 public:
  Ref<PM_Airplane_Controller> airplane;
  Ref<SceneObject> visual;

  void HandleAirplaneUI() override;
};

}  // namespace game
