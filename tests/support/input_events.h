#pragma once

#include <string>

#include "engine/input/controls.h"
#include "engine/math/vector.h"

// Each of these hands the engine the event that SDL would, and runs no frame: it shows in the next one. The play tests
// and the soak share them.
// Points are screen pixels from the bottom left.

namespace engine {

void KeyDown(Key key);
void KeyUp(Key key);

void MouseDown(Mouse button = Mouse::Left);
void MouseUp(Mouse button = Mouse::Left);
void MoveMouseTo(Vec2 point);
/// As for looking around: the pointer stays where it is.
void MoveMouseBy(Vec2 pixels);
void TurnWheel(int notchesUp);

void FingerDown(Vec2 point, int id = 0);
void FingerMove(Vec2 point, int id = 0);
void FingerUp(Vec2 point, int id = 0);

void SetWindowFocus(bool hasFocus);

/// A game controller that is plugged in for as long as this lives, or until `Unplug`. Asked for a control that a pad
/// lacks, or when SDL cannot make one, it throws.
class TestPad {
 public:
  explicit TestPad(const std::string& name = "Test Pad");
  ~TestPad();
  TestPad(const TestPad&) = delete;

  void Unplug();
  /// Any control: a trigger or a direction of a stick goes all the way.
  void Down(Control control) { Set(control, 1); }
  void Up(Control control) { Set(control, 0); }
  /// Before the dead zone; y is up.
  void PushLeftStick(Vec2 value);
  void PushRightStick(Vec2 value);
  void Set(Control control, float value);

 private:
  void SetAxis(int axis, float value);

  int _instance = -1;
};

}  // namespace engine
