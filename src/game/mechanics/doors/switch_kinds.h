#pragma once

#include "game/core/stop_watch.h"
#include "game/mechanics/doors/switch.h"

namespace game {

/// A plain switch of its own kind, for what is worn and changed.
class zvCostumeSwitch : public zvSwitch {
  ZV_TYPE(zvCostumeSwitch, zvSwitch);
};

/// On at night and off by day, following the time of day.
class zvSwitchDayNight : public zvSwitch {
  ZV_TYPE(zvSwitchDayNight, zvSwitch);

 public:
  static constexpr float kMorning = 0.25f;  ///< Fractions of a day; between them, inclusive, it is day.
  static constexpr float kEvening = 0.75f;

 protected:
  void Frame() override;
};

/// A rocker on a wall: its visual tips to either side of its x axis.
class zvLightSwitch : public zvSwitch {
  ZV_TYPE(zvLightSwitch, zvSwitch);

 public:
  static constexpr float kTilt = 12;  ///< Degrees.

  Ref<SceneObject> switchVisual;

  void SetOn() override;
  void SetOff() override;
};

/// A lever thrown between two angles about its x axis.
class zvPowerSwitch : public zvSwitch {
  ZV_TYPE(zvPowerSwitch, zvSwitch);

 public:
  Ref<SceneObject> switchVisual;
  float onAngle = 90;  ///< Degrees.
  float offAngle = -90;

  void SetOn() override;
  void SetOff() override;
};

/// A button that springs back by itself `releaseDelay` after each press; a press while it is in is ignored.
class zvPushButtonSwitch : public zvSwitch {
  ZV_TYPE(zvPushButtonSwitch, zvSwitch);

 public:
  static constexpr float kTravel = 0.02f;  ///< Metres that the button sinks.

  Ref<SceneObject> buttonVisual;
  Vec3 onPosition;  ///< Both in the switch's own space.
  Vec3 offPosition;
  int releaseDelay = 250;  ///< Milliseconds.

  void Toggle() override;
  void SetOn() override;

 protected:
  void Init() override;

 private:
  Routine Release();
};

/// A stone in a trough that whatever body is pushed into its trigger tips over.
class zvStoneSwitch : public zvSwitch {
  ZV_TYPE(zvStoneSwitch, zvSwitch);

 public:
  float offHeight = -0.4f;  ///< Local heights, metres.
  float onHeight = 0;
  Ref<SceneObject> onVisual;
  Ref<SceneObject> offVisual;
  float minimumToggleInterval = 1;  ///< Seconds; held only once `firstTime` is cleared.
  bool firstTime = true;

  bool IsAvailable() override { return false; }
  void Toggle() override;
  void SetOn() override;
  void SetOff() override;

 protected:
  void TriggerBegan(const Ref<Collider>& other) override;

 private:
  void SetVisual(bool on);

  zvLazyStopWatch _toggleTime;
};

}  // namespace game
