#pragma once

namespace engine {

/// The state of one key, button, trigger or direction of a stick.
///
/// A press or a release shows in exactly one frame, and to readers in a physics step in exactly one step.
class Button {
 public:
  /// One that is never pressed.
  static const Button& None();

  /// 0 at rest and 1 when fully pressed; a movement has no upper limit.
  float Value() const;
  /// Always true along with `WasPressed`, however short the press.
  bool IsHeld() const { return _held || WasPressed(); }
  bool WasPressed() const { return _pressed.IsNow(); }
  bool WasReleased() const { return _released.IsNow(); }
  /// At rest, with no press that a physics step has yet to see.
  bool IsIdle() const;

  /// Gives it this frame's value.
  void Update(float value);

 private:
  /// The frame and the physics step in which a change shows.
  struct Moment {
    static Moment Next();
    bool IsNow() const;

    int frame = -1;
    int step = -1;
  };

  float _value = 0;
  float _valueAtPress = 0;
  bool _held = false;
  Moment _pressed;
  Moment _released;
};

/// Turns the downs and ups that arrive between two frames into one value a frame, losing no press.
class PressLatch {
 public:
  void Set(bool down);
  /// The value for the frame that begins.
  float Take();

 private:
  bool _down = false;
  bool _wentDown = false;
  bool _shownDown = false;
};

}  // namespace engine
