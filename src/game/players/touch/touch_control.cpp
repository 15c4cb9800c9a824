/*
 * Passes the values of on-screen controls on to the touch device. Subclasses submit button, stick
 * or drag values and commit them in a separate call, and the helpers here work out which device
 * controls a target stands for. With no device a helper writes nothing, at most logging a line, so
 * subclasses need not check for one.
 */
#include "game/players/touch/touch_control.h"

#include "game/players/touch/touch_activities.h"

namespace game {

ZV_DESCRIBE(zvTouchControl, "") { ZV_FIELDS(touchActivity); }

namespace {

// Both matches either stick, so one submit to it writes the same value to the left and the right.
bool Includes(AnalogTarget target, AnalogTarget stick) { return target == stick || target == AnalogTarget::Both; }

}  // namespace

bool zvTouchControl::HasActivity() {
  // The flag is set by the first call whatever it finds, so Get runs at most once. An activity
  // assigned later is still reported.
  if (!std::exchange(_hasCheckedActivity, true) && !touchActivity) touchActivity = Get<zvTouchControlActivity>();
  return static_cast<bool>(touchActivity);
}

void zvTouchControl::SetShown(bool shown) {
  SetEnabled(shown);
  Owner()->SetActive(shown);
}

void zvTouchControl::SubmitButtonState(ButtonTarget target, bool state) {
  if (!touchDevice && target != ButtonTarget::None) LogInfo("no device assigned...");
  SubmitButtonValue(target, state ? 1 : 0);
}

void zvTouchControl::SubmitButtonValue(ButtonTarget target, float value) {
  if (touchDevice && touchDevice->Has(target)) touchDevice->Submit(target, value);
}

void zvTouchControl::CommitButton(ButtonTarget target) {
  if (touchDevice && touchDevice->Has(target)) touchDevice->Commit(target);
}

void zvTouchControl::SubmitAnalogValue(AnalogTarget target, Vec2 value, float lowerDeadZone, float upperDeadZone) {
  if (!touchDevice || target == AnalogTarget::None) {
    return LogInfo("Submit analogue target as none {}", EnumName(target));
  }
  SubmitRawAnalogValue(target, ApplyDeadZone(value, lowerDeadZone, upperDeadZone));
}

// Triggers and Drag match neither stick and write nothing here; drag values go through
// SubmitRawDragValue.
void zvTouchControl::SubmitRawAnalogValue(AnalogTarget target, Vec2 value) {
  if (!CanWriteTo(target)) return;
  if (Includes(target, AnalogTarget::LeftStick)) touchDevice->Submit(kLeftStick, value);
  if (Includes(target, AnalogTarget::RightStick)) touchDevice->Submit(kRightStick, value);
}

void zvTouchControl::CommitAnalog(AnalogTarget target) {
  if (!touchDevice) return;
  if (Includes(target, AnalogTarget::LeftStick)) touchDevice->Commit(kLeftStick);
  if (Includes(target, AnalogTarget::RightStick)) touchDevice->Commit(kRightStick);
}

void zvTouchControl::SubmitRawDragValue(AnalogTarget target, Vec2 value) {
  if (CanWriteTo(target) && target == AnalogTarget::Drag) touchDevice->Submit(kDrag, value);
}

void zvTouchControl::CommitDrag(AnalogTarget target) {
  if (touchDevice && target == AnalogTarget::Drag) touchDevice->Commit(kDrag);
}

// A target of None logs the same line, even when there is a device.
bool zvTouchControl::CanWriteTo(AnalogTarget target) const {
  if (touchDevice && target != AnalogTarget::None) return true;
  LogInfo("no device assigned...");
  return false;
}

}  // namespace game
