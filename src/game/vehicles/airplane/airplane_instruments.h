#pragma once

#include "game/prelude.h"

namespace engine {
class Rectangle;
}  // namespace engine

namespace game {

class PM_Airplane_Characteristics;
class PM_Airplane_Controller;
class PM_Airplane_Engine;
class PM_Airplane_Fuel;
class PM_BaseAirplane_Input;

/// An instrument of the airplane, which its panel refreshes each frame.
class IAirplaneUI {
 public:
  virtual ~IAirplaneUI() = default;
  virtual void HandleAirplaneUI() = 0;
};

/// Sets the z angle of `pointer`'s local rotation to `degrees`, keeping x and y.
void TurnPointer(const Ref<SceneObject>& pointer, float degrees);

/// Every instrument under it, refreshed each frame.
class PM_AirplaneUI_Controller : public Component {
  ZV_TYPE(PM_AirplaneUI_Controller, Component);

 public:
  List<Ref<IAirplaneUI>> instruments;

 protected:
  void Created() override;
  void Frame() override;
};

/// The airspeed needle: one turn at `maxIndicatedKnots`.
class PM_Airplane_Airspeed : public Component, public IAirplaneUI {
  ZV_TYPE(PM_Airplane_Airspeed, Component);

 public:
  static constexpr float kMphToKnots = 0.868976f;

  Ref<PM_Airplane_Characteristics> characteristics;
  Ref<SceneObject> pointer;
  float maxIndicatedKnots = 160;
  float mphToKnts = kMphToKnots;  ///< Held; not read.

  void HandleAirplaneUI() override;
};

/// The altimeter's two needles: the thousands turn once in 10,000 feet, the hundreds once in 1000.
class PM_Airplane_Altimeter : public Component, public IAirplaneUI {
  ZV_TYPE(PM_Airplane_Altimeter, Component);

 public:
  Ref<PM_Airplane_Controller> airplane;
  Ref<SceneObject> hundredsPointer;
  Ref<SceneObject> thousandsPointer;

  void HandleAirplaneUI() override;
};

/// The artificial horizon: the background turns with the bank and slides with the pitch.
class PM_Airplane_Attitude : public Component, public IAirplaneUI {
  ZV_TYPE(PM_Airplane_Attitude, Component);

 public:
  Ref<PM_Airplane_Controller> airplane;
  Ref<Rectangle> bgRect;
  Ref<Rectangle> arrowRect;

  void HandleAirplaneUI() override;
};

/// A handle that slides down its slot one step a flap.
class PM_Airplane_FlapLever : public Component, public IAirplaneUI {
  ZV_TYPE(PM_Airplane_FlapLever, Component);

 public:
  Ref<PM_BaseAirplane_Input> input;
  Ref<Rectangle> parentRect;
  Ref<Rectangle> handleRect;
  float handleSpeed = 2;  ///< Per second.

  void HandleAirplaneUI() override;
};

/// The fuel needle, from empty at the first of `minMaxRotation` to full at the second.
class PM_Airplane_FuelGauge : public Component, public IAirplaneUI {
  ZV_TYPE(PM_Airplane_FuelGauge, Component);

 public:
  Ref<PM_Airplane_Fuel> fuel;
  Ref<SceneObject> pointer;
  Vec2 minMaxRotation{-90, 90};  ///< Degrees.

  void HandleAirplaneUI() override;
};

/// The rev counter, whose needle follows the engine's speed.
class PM_Airplane_Tachometer : public Component, public IAirplaneUI {
  ZV_TYPE(PM_Airplane_Tachometer, Component);

 public:
  Ref<PM_Airplane_Engine> engine;
  Ref<SceneObject> pointer;
  float maxRPM = 3500;
  float maxRotation = 312;  ///< Degrees at `maxRPM`.
  float pointerSpeed = 2;   ///< Per second.
  float finalRotation = 0;  ///< Degrees.

  void HandleAirplaneUI() override;
};

/// A handle that rises up its slot as the throttle opens.
class PM_Airplane_ThrottleLever : public Component, public IAirplaneUI {
  ZV_TYPE(PM_Airplane_ThrottleLever, Component);

 public:
  Ref<PM_BaseAirplane_Input> input;
  Ref<Rectangle> parentRect;
  Ref<Rectangle> handleRect;
  float handleSpeed = 2;  ///< Per second.

  void HandleAirplaneUI() override;
};

}  // namespace game
