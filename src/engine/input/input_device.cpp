/*
 * Keeps a device's controls as buttons and refills them once a frame with what the derived class
 * returns from TakeValue. Only controls that were added have a button; others read as
 * Button::None. A stick is four one-way controls, put together again when it is read.
 */
#include "engine/input/input_device.h"

#include <algorithm>

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(InputDevice, "") {}

InputDevice::InputDevice(std::string name, std::string guid, bool recognised)
    : _name(std::move(name)), _guid(std::move(guid)), _recognised(recognised) {}

const Button& InputDevice::Get(Control control) const {
  const auto found = _buttons.find(control);
  return found == _buttons.end() ? Button::None() : found->second;
}

Vec2 InputDevice::Get(const Stick& stick) const {
  return {Get(stick.right).Value() - Get(stick.left).Value(), Get(stick.up).Value() - Get(stick.down).Value()};
}

bool InputDevice::AnyButtonWasPressed() const {
  return std::ranges::any_of(_buttons, [](const auto& entry) {
    const auto& [control, button] = entry;
    return button.WasPressed() && !kLeftStick.Has(control) && !kRightStick.Has(control) && !kDrag.Has(control);
  });
}

bool InputDevice::IsIdle() const {
  return std::ranges::all_of(_buttons, [](const auto& entry) { return entry.second.IsIdle(); });
}

void InputDevice::AddControl(Control control) {
  _buttons.try_emplace(control);
  // Command is not a control of its own: Update drives it from these two.
  if (control == Control::Menu || control == Control::Start) _buttons.try_emplace(Control::Command);
}

float InputDevice::PartOf(const Stick& stick, Vec2 value, Control control) {
  const float along = control == stick.left || control == stick.right ? value.x : value.y;
  // A value of (-0.6, 0.2) gives left 0.6, up 0.2, and 0 for right and down.
  return std::max(0.0f, control == stick.left || control == stick.down ? -along : along);
}

void InputDevice::Update() {
  float command = 0;
  // Command has the highest number, so it comes after the controls that it follows.
  for (auto& [control, button] : _buttons) {
    // An unplugged device reads as 0, so that nothing stays held.
    const float value = _attached ? TakeValue(control) : 0;
    if (control == Control::Menu || control == Control::Start) command = std::max(command, value);
    button.Update(control == Control::Command ? std::max(command, value) : value);
  }
}

Vec2 ApplyDeadZone(Vec2 value, float lower, float upper) {
  // With limits of 0.2 and 0.9, a length of 0.55 becomes 0.5 in the same direction.
  return Normalized(value) * InverseLerp(lower, upper, Length(value));
}

}  // namespace engine
