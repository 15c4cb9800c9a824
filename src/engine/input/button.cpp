#include "engine/input/button.h"

#include "engine/object/clock.h"

namespace engine {

Button::Moment Button::Moment::Next() {
  // A stopped game takes no steps, and should not act on old presses when it goes on.
  return {Clock::FrameCount(), Clock::Scale() > 0 ? Clock::StepCount() + 1 : -1};
}

bool Button::Moment::IsNow() const {
  return Clock::InPhysicsStep() ? step == Clock::StepCount() : frame == Clock::FrameCount();
}

const Button& Button::None() {
  static const Button kNone;
  return kNone;
}

float Button::Value() const { return !_held && WasPressed() ? _valueAtPress : _value; }

bool Button::IsIdle() const { return _value == 0 && _pressed.step <= Clock::StepCount(); }

void Button::Update(float value) {
  // The gap between the two keeps a trembling stick from pressing again and again.
  constexpr float kPressAbove = 0.4f;
  constexpr float kReleaseBelow = 0.3f;
  const bool held = value > (_held ? kReleaseBelow : kPressAbove);
  if (held && !_held) {
    _pressed = Moment::Next();
    _valueAtPress = value;
  }
  if (!held && _held) _released = Moment::Next();
  _held = held;
  _value = value;
}

void PressLatch::Set(bool down) {
  _wentDown |= down && !_down;
  _down = down;
}

float PressLatch::Take() {
  // A new press of a button that still shows as down waits for a frame, in which the release shows.
  const bool releaseFirst = _wentDown && _shownDown;
  _shownDown = !releaseFirst && (_down || _wentDown);
  _wentDown = releaseFirst;
  return _shownDown ? 1 : 0;
}

}  // namespace engine
