/*
 * Turns the latches and sums that Input fills from events into buttons, once a frame. Updating
 * empties them, so a second update in a frame would find no movement.
 */
#include "engine/input/keyboard_and_mouse.h"

#include <algorithm>

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(KeyboardAndMouse, "") {}

const Button& KeyboardAndMouse::Get(Key key) const {
  const auto found = _keys.find(key);
  return found == _keys.end() ? Button::None() : found->second.button;
}

bool KeyboardAndMouse::AnyKeyOrButtonWasPressed() const {
  // Only the first entries of `_mouse` are real buttons; movement and the wheel must not count.
  return std::ranges::any_of(_keys, [](const auto& entry) { return entry.second.button.WasPressed(); }) ||
         std::ranges::any_of(std::span(_mouse).first<kMouseButtonCount>(), &Button::WasPressed);
}

void KeyboardAndMouse::UpdateKeys() {
  float shift = 0;
  for (auto& [key, each] : _keys) {
    // This key stands for either shift key, so it has to wait for both values.
    if (key == Key::Shift) continue;
    const float value = each.latch.Take();
    each.button.Update(value);
    if (key == Key::LeftShift || key == Key::RightShift) shift = std::max(shift, value);
  }
  _keys[Key::Shift].button.Update(shift);
}

void KeyboardAndMouse::UpdateMouse(float valuePerPixel) {
  // Splits a signed value over two buttons: -0.5 gives 0.5 to the negative one and 0 to the other.
  const auto updatePair = [this](Mouse negative, Mouse positive, float value) {
    _mouse[static_cast<int>(negative)].Update(std::max(0.0f, -value));
    _mouse[static_cast<int>(positive)].Update(std::max(0.0f, value));
  };
  for (int index = 0; index < kMouseButtonCount; ++index) _mouse[index].Update(_mouseLatches[index].Take());
  _delta = std::exchange(_pendingMovement, {});
  updatePair(Mouse::NegativeX, Mouse::PositiveX, _delta.x * valuePerPixel);
  updatePair(Mouse::NegativeY, Mouse::PositiveY, _delta.y * valuePerPixel);
  updatePair(Mouse::WheelDown, Mouse::WheelUp, std::exchange(_pendingWheel, 0));
  // Comes last, as it reads the buttons updated above.
  _used = _used || _delta != Vec2(0) || AnyKeyOrButtonWasPressed();
}

}  // namespace engine
