/*
 * Collects values for a virtual device's controls until its update takes them. A value counts only
 * if its control was also committed.
 */
#include "engine/input/touch_device.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(TouchDevice, "") {}

void TouchDevice::Submit(Control control, float value) {
  Entry& entry = _entries[control];
  // The strongest submission wins: 0.3 and 0.7 give 0.7.
  entry.value = std::max(entry.value, value);
}

void TouchDevice::Submit(const Stick& stick, Vec2 value) {
  for (Control control : {stick.left, stick.right, stick.down, stick.up})
    Submit(control, PartOf(stick, value, control));
}

void TouchDevice::Commit(Control control) { _entries[control].committed = true; }

void TouchDevice::Commit(const Stick& stick) {
  for (Control control : {stick.left, stick.right, stick.down, stick.up}) Commit(control);
}

float TouchDevice::TakeValue(Control control) {
  // Taking clears the entry, so a control must be submitted and committed anew for every frame.
  const Entry entry = std::exchange(_entries[control], {});
  return entry.committed ? entry.value : 0;
}

}  // namespace engine
