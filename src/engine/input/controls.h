#pragma once

#include "engine/object/enum.h"

namespace engine {

/// A key by its place on the keyboard, whatever the layout prints on it. The numbers are USB usage ids.
// clang-format off
enum class Key {
  A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Return, Escape, Backspace, Tab, Space,
  RightArrow = 79, LeftArrow, DownArrow, UpArrow,
  LeftControl = 224, LeftShift, LeftAlt,
  RightControl = 228, RightShift, RightAlt,
  Shift = 255,  ///< Either one.
};
// clang-format on

/// A button of the mouse, or one direction of its movement or its wheel.
enum class Mouse { Left, Middle, Right, NegativeX, PositiveX, NegativeY, PositiveY, WheelUp, WheelDown };

/// A control of a pad, or of a virtual device that stands in for one.
ZV_ENUM(Control, None = 0, LeftStickUp = 1, LeftStickDown, LeftStickLeft, LeftStickRight, LeftStickButton, RightStickUp,
        RightStickDown, RightStickLeft, RightStickRight, RightStickButton, DPadUp, DPadDown, DPadLeft, DPadRight,
        LeftTrigger, RightTrigger, LeftBumper, RightBumper,
        Action1,  ///< The bottom face button; then right, left and top.
        Action2, Action3, Action4, DragLeft = 31, DragRight, DragUp, DragDown, Back = 100, Start = 101, Menu = 106,
        Command = 300  ///< Down whenever Menu or Start is.
);

/// Four directional controls that are written and read together as a vector.
struct Stick {
  Control left;
  Control right;
  Control down;
  Control up;

  constexpr bool Has(Control control) const {
    return control == left || control == right || control == down || control == up;
  }
};

inline constexpr Stick kLeftStick{Control::LeftStickLeft, Control::LeftStickRight, Control::LeftStickDown,
                                  Control::LeftStickUp};
inline constexpr Stick kRightStick{Control::RightStickLeft, Control::RightStickRight, Control::RightStickDown,
                                   Control::RightStickUp};
inline constexpr Stick kDrag{Control::DragLeft, Control::DragRight, Control::DragDown, Control::DragUp};

}  // namespace engine
