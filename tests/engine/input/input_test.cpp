/*
 * Sends made-up key, pad, finger and mouse events into the engine and checks what game code reads
 * from them. The events are queued by helper calls, and the state read through actions, touches or
 * named axes is checked after RunFrames, RunSteps or RunSeconds has let the engine take them in.
 * One set of bindings serves both the fixture and a component that counts presses in frames and in
 * physics steps. The later tests turn to devices: pads that are lost or survive a scene load, a
 * touch device filled by callbacks, and a mouse that acts as a finger or a stick.
 */
#include "engine/input/input.h"

#include <optional>

#include "engine/input/action_set.h"
#include "engine/input/touch_device.h"
#include "engine/object/world.h"
#include "support/engine_test.h"
#include "support/input_events.h"

namespace engine {
namespace {

// The base is built first, then the actions, which enter themselves in it under a name, and the
// constructor's body binds them last. Several bindings on one action are alternatives: Space or
// Action1 alone makes `jump` held.
struct Actions : ActionSet {
  Actions() {
    jump.Bind(Key::Space);
    jump.Bind(Control::Action1);
    menu.Bind(Control::Command);
    sprint.Bind(Key::Shift);
    zoom.Bind(Mouse::WheelUp);
    right.Bind(Key::D);
    // Mouse movement steers like a stick here, which the test of the captured pointer relies on.
    right.Bind(Mouse::PositiveX);
    right.Bind(Control::LeftStickRight);
    left.Bind(Control::LeftStickLeft);
    up.Bind(Key::W);
    up.Bind(Control::LeftStickUp);
  }

  ButtonAction jump{*this, "jump"}, menu{*this, "menu"}, sprint{*this, "sprint"}, zoom{*this, "zoom"};
  // `down` has no binding and is there because `move` takes four directions.
  ButtonAction left{*this, "left"}, right{*this, "right"}, down{*this, "down"}, up{*this, "up"};
  // The axes are built from the buttons and must be declared after them, as members are
  // initialised in order of declaration. The negative side comes first: `right` alone reads +1.
  AxisAction steer{left, right};
  TwoAxisAction move{left, right, down, up};
};

/// Counts what it sees, in frames and in physics steps apart.
class PressCounter : public Component {
  ZV_TYPE(PressCounter, Component);

 public:
  struct Counts {
    int presses = 0;
    int releases = 0;
    float notches = 0;
    int touchesBegan = 0;
    int taps = 0;
  };

  // The component listens with a set of its own, apart from the fixture's.
  Actions actions;
  Counts inFrames;
  Counts inSteps;

 protected:
  // Both callbacks ask the same questions, so any difference between the two counts comes from
  // when they are asked.
  void Frame() override { Count(inFrames); }
  void PhysicsStep() override { Count(inSteps); }

 private:
  void Count(Counts& counts) const {
    // A press counts when the action also reads as held at that moment, which must be so even if
    // the key is already up again. The bool adds 0 or 1.
    counts.presses += actions.jump.WasPressed() && actions.jump.IsHeld();
    counts.releases += actions.jump.WasReleased();
    // The wheel's value is added only where the press shows, so a notch that stayed readable for
    // longer would not be counted twice.
    counts.notches += actions.zoom.WasPressed() ? actions.zoom.Value() : 0;
    for (const Touch& touch : Input::Touches()) {
      counts.touchesBegan += touch.phase == TouchPhase::Began;
      counts.taps += touch.isTap;
    }
  }
};
ZV_DESCRIBE(PressCounter, "") {}

class InputTest : public EngineTest {
 protected:
  // The test framework builds a new fixture for each test, so bindings and a chosen device do not
  // carry over.
  Actions actions;
};

// A fixture of its own because its tests take a parameter, the frame rate.
class PressRule : public EngineTest, public testing::WithParamInterface<int> {};

TEST_P(PressRule, EachPressShowsInOneFrameAndOneStep) {
  constexpr int kPresses = 12;
  framesPerSecond = GetParam();
  const auto counter = SceneObject::Create("counter")->Add<PressCounter>();
  TestPad pad;
  RunFrames(1);
  for (int press = 0; press < kPresses; ++press) {
    // Even presses use the key and odd ones the pad, six of each, and both are bound to `jump`.
    const bool byKey = press % 2 == 0;
    byKey ? KeyDown(Key::Space) : pad.Down(Control::Action1);
    FingerDown({10, 10});
    TurnWheel(1);
    // The remainder gives 0, 1 or 2 frames. With 0, as for presses 0, 3, 6 and 9, down and up both
    // arrive before the engine has looked once, and the press must still be seen.
    RunFrames(press % 3);  // The shortest come and go between two frames.
    byKey ? KeyUp(Key::Space) : pad.Up(Control::Action1);
    FingerUp({10, 10});
    // Leaves room for the release to show before the next press: about two frames at 20 per second
    // and nearly sixteen at 144.
    RunSeconds(0.11);
  }
  for (const auto& counts : {counter->inFrames, counter->inSteps}) {
    // Exact equality catches both faults a count can have, a press lost between two looks and one
    // seen twice.
    EXPECT_EQ(counts.presses, kPresses);
    EXPECT_EQ(counts.releases, kPresses);
    EXPECT_EQ(counts.notches, kPresses);
    EXPECT_EQ(counts.touchesBegan, kPresses);
    EXPECT_EQ(counts.taps, kPresses);
  }
}
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, PressRule, testing::Values(20, 60, 144));

TEST_F(InputTest, APressWhileTheGameIsStoppedIsNotKeptForLater) {
  const auto counter = SceneObject::Create("counter")->Add<PressCounter>();
  // At scale 0 frames go on while physics steps stand still, so the press is seen by the frames
  // alone.
  Clock::SetScale(0);
  KeyDown(Key::Space);
  RunFrames(3);
  Clock::SetScale(1);
  RunSteps(3);
  EXPECT_EQ(counter->inFrames.presses, 1);
  // The key is still down when the steps resume, yet they must not report a press that belongs to
  // the stopped time.
  EXPECT_EQ(counter->inSteps.presses, 0);
}

TEST_F(InputTest, ReleasingAndPressingBetweenTwoFramesIsANewPress) {
  const auto counter = SceneObject::Create("counter")->Add<PressCounter>();
  KeyDown(Key::Space);
  RunFrames(3);
  KeyDown(Key::Space);  // The keyboard's own repeat is none.
  RunFrames(3);
  KeyUp(Key::Space);
  // Up and down fall between the same two frames. Comparing only the state at each frame would
  // find the key held throughout and miss the second press.
  KeyDown(Key::Space);
  RunFrames(3);
  EXPECT_EQ(counter->inFrames.presses, 2);
  EXPECT_TRUE(counter->actions.jump.IsHeld());
}

TEST_F(InputTest, KeysMakeAxes) {
  KeyDown(Key::W);
  KeyDown(Key::D);
  // The action is bound to Key::Shift, which the right-hand key must satisfy too.
  KeyDown(Key::RightShift);
  RunFrames(1);
  // Two keys together would give (1, 1), so the value is brought to length 1, about 0.71 on each
  // axis, and a diagonal is no faster than a straight line.
  EXPECT_TRUE(NearlyEqual(actions.move.Value(), Normalized(Vec2(1, 1))));
  EXPECT_EQ(actions.steer.Value(), 1);
  EXPECT_TRUE(actions.Find("sprint")->WasPressed());
  // W stays down, so a reading of not held shows that destroyed actions have stopped listening.
  actions.Destroy();
  EXPECT_FALSE(actions.move.IsHeld());
}

TEST_F(InputTest, AStickHasADeadZoneAndUpIsUp) {
  TestPad pad;
  // Small pushes read as nothing, and what lies beyond is rescaled instead of passed on: 0.15
  // gives 0, 0.55 gives 0.5 and a full push still gives 1.
  const std::pair<Vec2, Vec2> cases[] = {{{0.15f, 0}, {0, 0}}, {{0, 0.55f}, {0, 0.5f}}, {{-1, 0}, {-1, 0}}};
  for (const auto& [pushed, read] : cases) {
    pad.PushLeftStick(pushed);
    RunFrames(1);
    EXPECT_TRUE(NearlyEqual(actions.move.Value(), read, 0.001f)) << fmt::to_string(actions.move.Value());
  }
}

TEST_F(InputTest, TheHorizontalAxisIsTheStrongestOfTheSideKeysAndEveryPadsLeftStick) {
  TestPad pad;
  struct Case {
    std::vector<Key> keys;
    float stick;
    float read;
  };
  // Opposite keys cancel out, and then the larger amount wins. A gives -1 against a stick read as
  // 0.5, so the result is -1. With A and the right arrow cancelled, the stick's -1 is what
  // remains.
  const Case cases[] = {
      {{}, 0, 0},          {{Key::D}, 0, 1},      {{Key::LeftArrow}, 0, -1},          {{Key::A, Key::D}, 0, 0},
      {{}, -0.55f, -0.5f}, {{Key::A}, 0.55f, -1}, {{Key::RightArrow, Key::A}, -1, -1}};
  for (const Case& each : cases) {
    for (const Key key : each.keys) KeyDown(key);
    // Pushed for each case, also with 0, so that the stick does not keep the previous case's
    // place.
    pad.PushLeftStick({each.stick, 0});
    RunFrames(1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), each.read, 0.001f) << each.keys.size() << " keys, stick " << each.stick;
    for (const Key key : each.keys) KeyUp(key);
    // Lets the key releases take effect before the next case presses its own.
    RunFrames(1);
  }
}

TEST_F(InputTest, TheOtherNamedAxesAndButtonsReadTheirKeysAndPadControls) {
  TestPad pad;
  struct Case {
    std::string_view name;
    std::optional<Key> key;
    Control control;
    float read;
  };
  // An empty key or Control::None means that this side is left alone. The row with W and a result
  // of 0 shows that the keys of the left stick's axis do not move the right stick's.
  const Case axes[] = {{"Vertical", Key::W, Control::None, 1},        {"Vertical", Key::DownArrow, Control::None, -1},
                       {"Vertical", {}, Control::LeftStickDown, -1},  {"X_RH_Stick", {}, Control::RightStickLeft, -1},
                       {"X_RV_Stick", {}, Control::RightStickUp, 1},  {"X_RV_Stick", Key::W, Control::None, 0},
                       {"Fire1", Key::LeftControl, Control::None, 1}, {"Fire1", {}, Control::Action1, 1}};
  for (const Case& each : axes) {
    if (each.key) KeyDown(*each.key);
    if (each.control != Control::None) pad.Down(each.control);
    RunFrames(1);
    EXPECT_NEAR(Input::GetAxis(each.name), each.read, 0.001f) << each.name << " " << static_cast<int>(each.control);
    if (each.key) KeyUp(*each.key);
    if (each.control != Control::None) pad.Up(each.control);
    RunFrames(1);
  }
  // A button and a key each show once, in the frame they go down.
  const std::pair<std::string_view, Control> buttons[] = {
      {"X_R_Bumper", Control::RightBumper}, {"X_L_Bumper", Control::LeftBumper}, {"X_Y_Button", Control::Action4}};
  for (const auto& [name, control] : buttons) {
    pad.Down(control);
    KeyDown(Key::C);
    RunFrames(1);
    EXPECT_TRUE(Input::GetButtonDown(name)) << name;
    EXPECT_TRUE(Input::GetKeyDown(Key::C));
    EXPECT_FALSE(Input::GetKeyDown(Key::O));
    // Key and button are still down in this second frame, so it shows that only the change is
    // reported, not the holding.
    RunFrames(1);
    EXPECT_FALSE(Input::GetButtonDown(name)) << name << " held";
    EXPECT_FALSE(Input::GetKeyDown(Key::C));
    pad.Up(control);
    KeyUp(Key::C);
    RunFrames(1);
  }
  // One for each of the three wrong lookups below, which must be reported and still return a
  // harmless value.
  expectedFaults = 3;
  EXPECT_EQ(Input::GetAxis("Jump"), 0) << "an unknown name";
  EXPECT_EQ(Input::GetAxis("X_Y_Button"), 0) << "a button is no axis";
  EXPECT_FALSE(Input::GetButtonDown("Vertical")) << "nor an axis a button";
}

TEST_F(InputTest, IdenticalPadsStayApartAndALostOneDoesNotFallBackOnAnother) {
  TestPad first, second;
  // A copy of the list: after the pad is unplugged, its first entry still stands for the lost pad
  // and can be compared with.
  const auto devices = Input::Devices();
  ASSERT_EQ(devices.Count(), 3);
  EXPECT_EQ(devices[0]->Name(), "Test Pad");
  EXPECT_NE(devices[0]->Guid(), devices[1]->Guid());
  // Ties the actions to the first pad, so that the second one's Action1 does not reach `jump`.
  actions.device = devices[0];
  Ref<InputDevice> detached;
  Input::Get().OnDeviceDetached.Add([&](const Ref<InputDevice>& device) { detached = device; });

  first.PushLeftStick({1, 0});
  second.Down(Control::Action1);
  RunFrames(1);
  EXPECT_EQ(actions.steer.Value(), 1);
  EXPECT_FALSE(actions.jump.IsHeld());

  first.Unplug();
  RunFrames(1);
  EXPECT_EQ(detached, devices[0]);
  EXPECT_EQ(actions.steer.Value(), 0);
  // The second pad still holds Action1 here. Falling back on another device would make `jump`
  // held.
  EXPECT_FALSE(actions.jump.IsHeld());

  TestPad again;
  // The remaining pad has moved up to place 0, and the pad plugged in again comes after it with
  // the GUID the lost one had.
  EXPECT_EQ(Input::Devices()[1]->Guid(), devices[0]->Guid());
}

TEST_F(InputTest, AListenerHearsASecondPadWhileTheFirstIsBusy) {
  framesPerSecond = 144;
  const auto counter = SceneObject::Create("counter")->Add<PressCounter>();
  TestPad first, second;
  first.Down(Control::Action1);
  RunSteps(2);
  second.Down(Control::Action1);
  second.Up(Control::Action1);
  for (int frame = 0; frame < 10; ++frame) {
    // Swinging from side to side gives the first pad fresh input in every frame, while it also
    // keeps Action1 down. The second pad's short press must still count, making two in all.
    first.PushLeftStick({frame % 2 ? 1 : -1, 0});
    RunFrames(1);
  }
  EXPECT_EQ(counter->inSteps.presses, 2);
}

TEST_F(InputTest, TheTouchDeviceShowsWhatIsCommittedAndKeysWorkBesideIt) {
  const auto device = std::make_shared<TouchDevice>();
  for (Control control : {Control::LeftStickLeft, Control::Action1, Control::Menu}) device->AddControl(control);
  Input::Attach(device);
  Input::Get().OnUpdateDevices.Add([&] {
    // The zero submitted next does not wipe out this value, and the -3 is read back as it is, not
    // limited to 1.
    device->Submit(kLeftStick, {-3, 0});
    device->Submit(kLeftStick, {0, 0});
    device->Submit(Control::Menu, 1);
    device->Submit(Control::Action1, 1);
  });
  // Action1 is submitted above but not committed here, which is why `jump` stays up while `menu`
  // is pressed.
  Input::Get().OnCommitDevices.Add([&] {
    device->Commit(kLeftStick);
    device->Commit(Control::Menu);
  });
  KeyDown(Key::W);
  RunFrames(1);
  EXPECT_EQ(actions.move.Value(), Vec2(-3, 1));
  EXPECT_TRUE(actions.menu.WasPressed());
  EXPECT_FALSE(actions.jump.IsHeld());

  // The commits go on, but with nothing submitted any more the menu control falls back to
  // released.
  Input::Get().OnUpdateDevices.Clear();
  RunFrames(1);
  EXPECT_TRUE(actions.menu.WasReleased());
}

TEST_F(InputTest, StartIsTheCommandAndAnyButtonButAStickIsNone) {
  TestPad pad;
  int heard = 0;
  Input::Get().OnAnyButton.Add([&] { ++heard; });
  pad.PushLeftStick({1, 0});
  RunFrames(2);
  EXPECT_EQ(heard, 0);
  pad.Down(Control::Start);
  RunFrames(2);
  // `menu` is bound to Control::Command, and the pad's Start button counts as that.
  EXPECT_TRUE(actions.menu.IsHeld());
  KeyDown(Key::Q);
  RunFrames(2);
  // One for Start and one for Q, which no action here uses. Both are held over two frames and
  // still count once.
  EXPECT_EQ(heard, 2);
}

TEST_F(InputTest, AFingerGoesThroughItsPhasesAndKeepsItsNumber) {
  FingerDown({100, 50}, 71);
  FingerDown({640, 360}, 72);
  RunFrames(1);
  FingerUp({100, 50}, 71);
  FingerMove({680, 360}, 72);
  RunFrames(1);
  // The lifted finger stays listed for the frame in which it ends, so its tap can be read there.
  ASSERT_EQ(Input::Touches().Count(), 2);
  EXPECT_TRUE(Input::Touches()[0].isTap);
  EXPECT_TRUE(NearlyEqual(Input::Touches()[0].position, {100, 50}, 0.01f));
  EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Moved);
  EXPECT_EQ(Input::Touches()[1].delta, Vec2(40, 0));
  RunFrames(1);
  ASSERT_EQ(Input::Touches().Count(), 1);
  // The remaining finger has moved to the front of the list but keeps number 1. A finger must
  // therefore be followed by its number, not by its place in the list.
  EXPECT_EQ(Input::Touches()[0].finger, 1);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
  FingerUp({680, 360}, 72);
  // Fifteen fingers go down at once, and the list stops at ten touches.
  for (int id = 0; id < 15; ++id) FingerDown({1, 1}, id);
  RunFrames(1);
  EXPECT_EQ(Input::Touches().Count(), 10);
  EXPECT_FALSE(Input::Touches()[1].isTap);
}

TEST_F(InputTest, TheMouseIsAFingerWhileFreeAndAStickWhileCaptured) {
  MoveMouseTo({200, 100});
  MouseDown();
  RunFrames(1);
  ASSERT_EQ(Input::Touches().Count(), 1);
  EXPECT_EQ(Input::Touches()[0].position, Vec2(200, 100));
  EXPECT_EQ(actions.move.X(), 0);

  Input::SetPointerCaptured(true);
  RunFrames(1);
  // Capturing the pointer ends the touch in progress as canceled rather than leaving it hanging.
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
  for (int rate : {20, 100}) {
    framesPerSecond = rate;
    MouseUp();
    MouseDown();
    // The same speed at both rates: 100 pixels a frame at 20 frames per second and 20 at 100.
    // Reading 2 both times shows that the axis follows speed and not the distance moved per frame.
    MoveMouseBy({2000 / rate, 0});
    RunFrames(1);
    EXPECT_NEAR(actions.move.X(), 2, 0.001);
    EXPECT_TRUE(Input::Touches().IsEmpty());
  }
  SetWindowFocus(false);
  EXPECT_FALSE(Input::IsPointerCaptured());
}

TEST_F(InputTest, TwoPadsKeepTheirGuidsAcrossASceneLoadAndAreStillHeardByThem) {
  WriteContent("scenes/next.json", R"({"objects": []})");
  TestPad first, second;
  const auto guids = [] {
    std::vector<std::string> all;
    for (const auto& device : Input::Devices()) all.push_back(device->Guid());
    return all;
  };
  const std::vector<std::string> before = guids();
  ASSERT_EQ(before.size(), 3u) << "the keyboard and two pads";
  // The second pad, as the presses at the end of the test confirm. The keyboard is listed after
  // the pads.
  actions.device = Input::Devices()[1];
  ASSERT_TRUE(World::Get().LoadScene("next"));
  // Gives the requested load time to happen before the active scene is checked.
  RunFrames(2);
  EXPECT_EQ(World::Get().ActiveScene()->Name(), "next");
  EXPECT_EQ(guids(), before) << "each pad keeps its GUID, in the same order";
  EXPECT_EQ(actions.device, Input::Devices()[1]) << "a device found before the load is the one found after it";

  second.Down(Control::Action1);
  RunFrames(1);
  EXPECT_TRUE(actions.jump.IsHeld()) << "the second pad is still heard by what listens to it";
  second.Up(Control::Action1);
  first.Down(Control::Action1);
  RunFrames(1);
  EXPECT_FALSE(actions.jump.IsHeld()) << "and the first pad is not taken for it";
}

}  // namespace
}  // namespace engine
