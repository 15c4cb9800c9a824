#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "engine/input/controls.h"
#include "engine/math/vector.h"
#include "support/input_events.h"

namespace soak {

using namespace engine;

/// The names that the two pads are plugged in with.
inline constexpr std::string_view kPadNames[] = {"Soak Pad One", "Soak Pad Two"};

/// Which of the player's hands is on the game for the moment.
enum class Hand { Keys, FirstPad, SecondPad, Fingers };

/// One thing that a player does, in all its forms: the key, the pad's control and the on-screen button.
struct Gesture {
  Key key;
  Control control;
  std::string_view button;  ///< The name of the touch control.
  std::optional<Mouse> mouse = std::nullopt;
};

/// The gestures of play, as the controls' layout gives them; the soak's hands take them from here.
inline constexpr Gesture kJump{Key::Space, Control::Action1, "jump"};
inline constexpr Gesture kStand{Key::C, Control::Action2, "stand"};
inline constexpr Gesture kCollect{Key::E, Control::Action4, "collect"};
inline constexpr Gesture kGetOut{Key::E, Control::Action4, "exit"};
inline constexpr Gesture kThrow{Key::R, Control::RightBumper, "throw"};
inline constexpr Gesture kShoot{Key::L, Control::RightTrigger, "shoot", Mouse::Left};
inline constexpr Gesture kAttack{Key::F, Control::Action3, "attack"};
inline constexpr Gesture kAccelerate{Key::W, Control::RightTrigger, "accelerate"};
inline constexpr Gesture kMenu{Key::Escape, Control::Start, "phone"};
// Up from what the frog examines or looks through, a remote among them.
inline constexpr Gesture kLookUp{Key::C, Control::Action4, "stop examining"};
// On menus and the phone's pages.
inline constexpr Gesture kUp{Key::UpArrow, Control::DPadUp, ""};
inline constexpr Gesture kDown{Key::DownArrow, Control::DPadDown, ""};
inline constexpr Gesture kLeft{Key::LeftArrow, Control::DPadLeft, ""};
inline constexpr Gesture kRight{Key::RightArrow, Control::DPadRight, ""};
inline constexpr Gesture kSubmit{Key::Return, Control::Action1, ""};
inline constexpr Gesture kCancel{Key::C, Control::Action2, ""};

/// A player's hands over several frames: each step runs once a frame until it answers that it is done.
///
/// Everything goes in as the platform's events. What is held is remembered, so that `LetGo` leaves nothing pushed.
class Hands {
 public:
  using Step = std::function<bool()>;

  explicit Hands(uint64_t seed) : _chance(seed) {}

  /// Runs the current step once. Answers whether any step is left.
  bool Tick();
  bool Busy() const { return !_steps.empty(); }
  void Then(Step step) { _steps.push_back(std::move(step)); }
  /// Runs `action` once, at its turn.
  void ThenDo(std::function<void()> action);
  void ThenWait(double seconds);
  /// Lets go of everything, forgets what was planned and waits a little.
  void LetGo();
  /// What the hands last pressed, tapped or clicked, for the log.
  const std::string& LastPress() const { return _lastPress; }

  // Gestures, queued.
  void Press(Hand hand, const Gesture& gesture, double seconds = 0.1);
  void Hold(Hand hand, const Gesture& gesture) {
    ThenDo([=, this] { Down(hand, gesture); });
  }
  void Release(Hand hand, const Gesture& gesture) {
    ThenDo([=, this] { Up(hand, gesture); });
  }
  void Tap(Vec2 point);
  void Click(Vec2 point);

  // At once.
  void Down(Hand hand, const Gesture& gesture);
  void Up(Hand hand, const Gesture& gesture);
  /// Pushes the walking stick of that hand, in the camera's frame: y is ahead.
  void Push(Hand hand, Vec2 direction);
  /// Turns the camera that way, by mouse or by the right stick.
  void Look(Hand hand, Vec2 direction);

  /// Plugs in the pads that are out, or unplugs one. Answers whether it was plugged in.
  bool IsPlugged(Hand pad) const { return PadSlot(pad).has_value(); }
  void Plug(Hand pad);
  void Unplug(Hand pad);
  void UnplugAll();

  // Chance.
  double Uniform(double least, double most) { return std::uniform_real_distribution(least, most)(_chance); }
  int Number(int least, int most) { return std::uniform_int_distribution(least, most)(_chance); }
  bool Chance(double probability) { return Uniform(0, 1) < probability; }
  /// An index drawn with the given weights.
  size_t Pick(std::initializer_list<double> weights);

 private:
  static constexpr int kStickFinger = 7;
  static constexpr int kLookFinger = 8;
  static constexpr int kTapFinger = 9;

  std::optional<TestPad>& PadSlot(Hand pad) { return pad == Hand::FirstPad ? _firstPad : _secondPad; }
  const std::optional<TestPad>& PadSlot(Hand pad) const { return pad == Hand::FirstPad ? _firstPad : _secondPad; }
  void PressButtonOnScreen(std::string_view name, bool down);
  void SetKey(Key key, bool down);

  std::mt19937_64 _chance;
  std::deque<Step> _steps;
  std::optional<TestPad> _firstPad;
  std::optional<TestPad> _secondPad;
  std::set<Key> _keys;
  std::set<Mouse> _buttons;
  std::optional<Vec2> _stickFinger;
  Vec2 _stickCentre{0};  ///< Where the stick's finger came down.
  float _stickReach = 0;
  std::optional<Vec2> _lookFinger;
  std::optional<Vec2> _buttonFinger;
  Vec2 _pushed{0};
  std::string _lastPress = "nothing";
};

}  // namespace soak
