#pragma once

#include "engine/input/touch_device.h"
#include "game/players/touch/touch_receiver.h"
#include "game/prelude.h"

namespace game {

class zvTouchControlActivity;

/// The button of the virtual pad that an on-screen control presses.
using ButtonTarget = Control;

/// The stick of the virtual pad that an on-screen control pushes.
ZV_ENUM(AnalogTarget, None, LeftStick, RightStick, Both, Triggers, Drag);

/// The base of the on-screen controls, which stand in for the parts of a pad.
class zvTouchControl : public zvTouchReceiver {
  ZV_TYPE(zvTouchControl, zvTouchReceiver);

 public:
  Ref<zvTouchControlActivity> touchActivity;  ///< Unless given, the one on this object.
  Ref<TouchDevice> touchDevice;

  bool HasActivity();

  virtual void ShowControl() { SetShown(true); }
  virtual void HideControl() { SetShown(false); }
  /// At the start of each frame all visible controls submit, and then all commit.
  virtual void SubmitControlState() = 0;
  virtual void CommitControlState() = 0;

 protected:
  void SubmitButtonState(ButtonTarget target, bool state);
  void SubmitButtonValue(ButtonTarget target, float value);
  void CommitButton(ButtonTarget target);

  void SubmitAnalogValue(AnalogTarget target, Vec2 value, float lowerDeadZone, float upperDeadZone);
  /// Without a dead zone or a limit.
  void SubmitRawAnalogValue(AnalogTarget target, Vec2 value);
  void CommitAnalog(AnalogTarget target);

  void SubmitRawDragValue(AnalogTarget target, Vec2 value);
  void CommitDrag(AnalogTarget target);

 private:
  void SetShown(bool shown);
  /// Logs it when there is nothing to write to.
  bool CanWriteTo(AnalogTarget target) const;

  bool _hasCheckedActivity = false;
};

}  // namespace game
