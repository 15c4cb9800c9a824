/*
 * Plays a player's input over many frames from a queue of small steps: Tick calls the front step
 * once and drops it when it answers false. Press, Tap and Click only queue steps built on ThenDo
 * and ThenWait, so nothing happens until Tick has been called often enough. Down, Up, Push and
 * Look act at once and turn a gesture into key, mouse, pad or finger events, by the hand given.
 * The keys, mouse buttons and fingers they put down are remembered, which suppresses repeated
 * presses and tells LetGo what to lift.
 */
#include "hands.h"

#include <fmt/format.h>

#include "engine/app/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rectangle.h"
#include "engine/object/world.h"
#include "game/players/touch/touch_control.h"
#include "game/players/touch/touch_sticks.h"
#include "support/visible_text.h"

namespace soak {
namespace {

// Waits are counted in ticks at this rate, not by a clock, so they last longer when frames come
// slower.
constexpr double kFramesPerSecond = 60;
/// Where the on-screen stick sits on a screen of 1280 by 720, and how far a thumb pushes it: past its knob's reach.
constexpr Vec2 kStick{190, 190};
constexpr float kStickReach = 140;
// How far the looking finger may drift from its start before Look sets it back there.
constexpr float kLookReach = 200;

// At least 1, so even a wait of zero seconds takes a tick; 0.1 s gives 6.
int Frames(double seconds) { return std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

/// Where the walking stick is on the screen as it is now, and how far a thumb pushes it, in pixels: the screen may
/// be of any size, and the canvas grows and shrinks with it.
std::pair<Vec2, float> WalkingStick() {
  // The reach scales with the circle as drawn: 125 pixels wide gives 125 * 140 / 250 = 70.
  for (const Ref<game::zvTouchAnalogButton>& stick : FindAllInScenes<game::zvTouchAnalogButton>()) {
    if (stick->analogTarget != game::AnalogTarget::LeftStick || !stick->circleImage) continue;
    const Ref<SceneObject> circle = stick->circleImage->Owner();
    const auto rectangle = circle->Get<Rectangle>();
    const auto canvas = circle->GetInParents<Canvas>();
    if (!rectangle || !canvas) continue;
    rectangle->SettleLayout();
    const Rect area = canvas->ScreenRect(*circle, rectangle->LocalRect());
    constexpr float kCircle = 250;  // Its width on the canvas.
    return {area.Center(), area.width * kStickReach / kCircle};
  }
  // Without a usable stick in the scenes, the 720-high layout is scaled by height alone: at 1440
  // high the centre is (380, 380) and the reach 280.
  const float scale = Screen::Size().y / 720;
  return {kStick * scale, kStickReach * scale};
}

}  // namespace

// A step that finishes still uses up its tick; the next one starts on the following call.
bool Hands::Tick() {
  if (_steps.empty()) return false;
  // A step may queue others behind itself, so it is taken off only once it is done.
  if (!_steps.front()()) _steps.pop_front();
  return !_steps.empty();
}

void Hands::ThenDo(std::function<void()> action) {
  Then([action = std::move(action)] {
    action();
    return false;
  });
}

void Hands::ThenWait(double seconds) {
  // The count lives in the queued step itself. With 6 frames, five calls answer true and the sixth
  // ends the wait.
  Then([frames = Frames(seconds)]() mutable { return --frames > 0; });
}

void Hands::LetGo() {
  // Dropped first: the releases still queued go too, so what is held has to be lifted directly
  // below.
  _steps.clear();
  // Loops over a copy, because SetKey erases from `_keys` as it goes.
  for (const Key key : std::set(_keys)) SetKey(key, false);
  for (const Mouse button : std::exchange(_buttons, {})) MouseUp(button);
  for (const Hand pad : {Hand::FirstPad, Hand::SecondPad}) {
    std::optional<TestPad>& slot = PadSlot(pad);
    if (!slot) continue;
    slot->PushLeftStick({0, 0});
    slot->PushRightStick({0, 0});
    for (const Control control :
         {Control::Action1, Control::Action2, Control::Action3, Control::Action4, Control::LeftTrigger,
          Control::RightTrigger, Control::LeftBumper, Control::RightBumper, Control::LeftStickButton, Control::Start,
          Control::DPadUp, Control::DPadDown, Control::DPadLeft, Control::DPadRight}) {
      slot->Up(control);
    }
  }
  if (const auto at = std::exchange(_stickFinger, std::nullopt)) FingerUp(*at, kStickFinger);
  if (const auto at = std::exchange(_lookFinger, std::nullopt)) FingerUp(*at, kLookFinger);
  if (const auto at = std::exchange(_buttonFinger, std::nullopt)) FingerUp(*at, kTapFinger);
  _pushed = Vec2(0);
  // Queued after the clearing, so the hands are busy for another 12 ticks.
  ThenWait(0.2);
}

// With the default 0.1 s, the gesture goes down on the first tick and up on the eighth, and six
// more ticks keep it apart from the next press.
void Hands::Press(Hand hand, const Gesture& gesture, double seconds) {
  Hold(hand, gesture);
  ThenWait(seconds);
  Release(hand, gesture);
  ThenWait(0.1);
}

void Hands::Tap(Vec2 point) {
  ThenDo([=, this] {
    _lastPress = fmt::format("a tap at ({:.0f}, {:.0f})", point.x, point.y);
    FingerDown(point, kTapFinger);
  });
  ThenWait(0.1);
  ThenDo([=] { FingerUp(point, kTapFinger); });
  ThenWait(0.1);
}

void Hands::Click(Vec2 point) {
  ThenDo([=, this] {
    _lastPress = fmt::format("a click at ({:.0f}, {:.0f})", point.x, point.y);
    MoveMouseTo(point);
    MouseDown();
  });
  ThenWait(0.1);
  ThenDo([] { MouseUp(); });
  ThenWait(0.1);
}

// The log's text is set before anything is sent, so it names the press even if the pad is
// unplugged or the button is not found.
void Hands::Down(Hand hand, const Gesture& gesture) {
  switch (hand) {
    case Hand::Keys:
      _lastPress = gesture.mouse ? fmt::format("mouse button {}", static_cast<int>(*gesture.mouse))
                                 : fmt::format("key {}", static_cast<int>(gesture.key));
      break;
    case Hand::FirstPad:
    case Hand::SecondPad:
      _lastPress = fmt::format("control {} of the {} pad", static_cast<int>(gesture.control),
                               hand == Hand::FirstPad ? "first" : "second");
      break;
    case Hand::Fingers: _lastPress = fmt::format("the on-screen button \"{}\"", gesture.button); break;
  }
  switch (hand) {
    case Hand::Keys:
      // A mouse button takes the place of the key: for kShoot the left button goes down and L is
      // not sent.
      if (gesture.mouse) {
        if (_buttons.insert(*gesture.mouse).second) MouseDown(*gesture.mouse);
      } else {
        SetKey(gesture.key, true);
      }
      break;
    case Hand::FirstPad:
    case Hand::SecondPad:
      if (std::optional<TestPad>& pad = PadSlot(hand)) pad->Down(gesture.control);
      break;
    case Hand::Fingers: PressButtonOnScreen(gesture.button, true); break;
  }
}

void Hands::Up(Hand hand, const Gesture& gesture) {
  switch (hand) {
    case Hand::Keys:
      if (gesture.mouse) {
        if (_buttons.erase(*gesture.mouse)) MouseUp(*gesture.mouse);
      } else {
        SetKey(gesture.key, false);
      }
      break;
    case Hand::FirstPad:
    case Hand::SecondPad:
      if (std::optional<TestPad>& pad = PadSlot(hand)) pad->Up(gesture.control);
      break;
    case Hand::Fingers: PressButtonOnScreen(gesture.button, false); break;
  }
}

// Meant to be called again as the direction changes; a zero direction releases the four keys,
// centres the pad's stick or lifts the finger.
void Hands::Push(Hand hand, Vec2 direction) {
  switch (hand) {
    case Hand::Keys: {
      // For a unit direction, 20 degrees off ahead gives x = 0.34 and W alone; 45 degrees gives
      // 0.71 on both axes, so W and D.
      constexpr float kSlant = 0.38f;  // About 22 degrees off an axis still presses only one key.
      SetKey(Key::W, direction.y > kSlant);
      SetKey(Key::S, direction.y < -kSlant);
      SetKey(Key::D, direction.x > kSlant);
      SetKey(Key::A, direction.x < -kSlant);
      break;
    }
    case Hand::FirstPad:
    case Hand::SecondPad:
      if (std::optional<TestPad>& pad = PadSlot(hand)) pad->PushLeftStick(direction);
      break;
    case Hand::Fingers: {
      const bool still = direction == Vec2(0);
      if (still) {
        if (const auto at = std::exchange(_stickFinger, std::nullopt)) FingerUp(*at, kStickFinger);
        break;
      }
      if (!_stickFinger) {
        // Measured only as the finger comes down; later pushes are offsets from this same centre
        // until it is lifted.
        std::tie(_stickCentre, _stickReach) = WalkingStick();
        FingerDown(_stickCentre, kStickFinger);
        _stickFinger = _stickCentre;
      }
      _stickFinger = _stickCentre + direction * _stickReach;
      FingerMove(*_stickFinger, kStickFinger);
      break;
    }
  }
  _pushed = direction;
}

// The mouse and the finger move a little with each call, so turning on needs repeated calls, while
// a pad's stick stays where it was pushed.
void Hands::Look(Hand hand, Vec2 direction) {
  switch (hand) {
    case Hand::Keys: MoveMouseBy(direction * 12.0f); break;
    case Hand::FirstPad:
    case Hand::SecondPad:
      if (std::optional<TestPad>& pad = PadSlot(hand)) pad->PushRightStick(direction);
      break;
    case Hand::Fingers: {
      const Vec2 from = Screen::Size() * Vec2(0.7f, 0.6f);
      if (direction == Vec2(0)) {
        if (const auto at = std::exchange(_lookFinger, std::nullopt)) FingerUp(*at, kLookFinger);
        break;
      }
      if (!_lookFinger) {
        FingerDown(from, kLookFinger);
        _lookFinger = from;
      }
      // A unit direction moves the finger 4 a call, so it goes about 50 calls before it is back at
      // its start, still down.
      _lookFinger = *_lookFinger + direction * 4.0f;
      if (Distance(*_lookFinger, from) > kLookReach) _lookFinger = from;
      FingerMove(*_lookFinger, kLookFinger);
      break;
    }
  }
}

// Takes a pad's hand only: PadSlot gives the second pad for anything but FirstPad. A pad already
// plugged in is kept, with whatever it holds.
void Hands::Plug(Hand pad) {
  std::optional<TestPad>& slot = PadSlot(pad);
  if (!slot) slot.emplace(std::string(kPadNames[pad == Hand::FirstPad ? 0 : 1]));
}

void Hands::Unplug(Hand pad) { PadSlot(pad).reset(); }

void Hands::UnplugAll() {
  _firstPad.reset();
  _secondPad.reset();
}

// Walks the weights, taking each off the draw: with {5, 3, 2}, a draw of 8.5 becomes 3.5, then
// 0.5, and answers 2. The list must not be empty.
size_t Hands::Pick(std::initializer_list<double> weights) {
  double total = 0;
  for (const double weight : weights) total += weight;
  double draw = Uniform(0, total);
  size_t index = 0;
  for (const double weight : weights) {
    if (draw < weight) return index;
    draw -= weight;
    ++index;
  }
  // Reached when rounding leaves the draw past the last weight, or when the weights are all zero.
  return weights.size() - 1;
}

void Hands::PressButtonOnScreen(std::string_view name, bool down) {
  // The name plays no part in a release: the one finger kept for buttons is lifted where it came
  // down, even if the button has since moved or gone.
  if (!down) {
    if (const auto at = std::exchange(_buttonFinger, std::nullopt)) FingerUp(*at, kTapFinger);
    return;
  }
  // One button at a time: a second press is ignored while the first is held.
  if (_buttonFinger) return;
  for (const Ref<game::zvTouchControl>& control : FindAllInScenes<game::zvTouchControl>()) {
    if (control->Owner()->Name() != name || !control->Owner()->Get<Rectangle>()) continue;
    const Vec2 point = ScreenPointOf(control->Owner());
    FingerDown(point, kTapFinger);
    _buttonFinger = point;
    return;
  }
}

void Hands::SetKey(Key key, bool down) {
  // Sends changes only, so Push can run each frame without repeating key events. Holds are not
  // counted: W held for kAccelerate goes up when Push gets a zero direction.
  if (down == _keys.contains(key)) return;
  if (down) {
    _keys.insert(key);
    KeyDown(key);
  } else {
    _keys.erase(key);
    KeyUp(key);
  }
}

}  // namespace soak
