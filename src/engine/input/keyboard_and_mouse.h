#pragma once

#include <array>

#include "engine/input/input_device.h"

namespace engine {

/// The computer's own keys and mouse. It has none of a pad's controls.
class KeyboardAndMouse final : public InputDevice {
  ZV_TYPE(KeyboardAndMouse, InputDevice);

 public:
  static constexpr const char* kName = "Keyboard/Mouse";

  KeyboardAndMouse() : InputDevice(kName, "mouse_and_keyboard") {}

  using InputDevice::Get;
  const Button& Get(Key key) const;
  /// A direction of movement is a speed, like that of a stick, and is at rest while the pointer is free.
  const Button& Get(Mouse control) const { return _mouse[static_cast<int>(control)]; }
  bool AnyKeyOrButtonWasPressed() const;
  /// Whether a key or a mouse button has been pressed, or the mouse moved, since the engine started. A screen that
  /// is only touched never uses it.
  bool HasBeenUsed() const { return _used; }

  /// In pixels from the bottom left of the screen.
  Vec2 PointerPosition() const { return _position; }
  /// The pixels that the mouse has moved since the last frame.
  Vec2 PointerDelta() const { return _delta; }

 private:
  friend class Input;

  /// A button that events drive.
  struct Switch {
    PressLatch latch;
    Button button;
  };
  static constexpr int kMouseButtonCount = 3;

  float TakeValue(Control) override { return 0; }
  void UpdateKeys();
  void UpdateMouse(float valuePerPixel);

  std::map<Key, Switch> _keys;
  std::array<PressLatch, kMouseButtonCount> _mouseLatches;
  std::array<Button, static_cast<int>(Mouse::WheelDown) + 1> _mouse;
  Vec2 _position;
  Vec2 _delta;
  Vec2 _pendingMovement;
  float _pendingWheel = 0;
  bool _used = false;
};

}  // namespace engine
