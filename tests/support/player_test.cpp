/*
 * Turns a player's gestures into input events with frames run in between, since an event shows
 * only in the next frame. Each gesture ends with a short wait after the release, so that a test
 * can check the outcome straight away. Gestures on text look up its place on the screen first.
 */
#include "support/player_test.h"

namespace engine {

void PlayerTest::Hold(Key key, double seconds) {
  KeyDown(key);
  RunSeconds(seconds);
  KeyUp(key);
  RunSeconds(kTapSeconds);
}

void PlayerTest::Hold(TestPad& pad, Control control, double seconds) {
  pad.Down(control);
  RunSeconds(seconds);
  pad.Up(control);
  RunSeconds(kTapSeconds);
}

void PlayerTest::Drag(Vec2 from, Vec2 to, double seconds) {
  constexpr int kFinger = 100;  // Apart from any that the test itself holds down.
  const int frames = static_cast<int>(std::lround(seconds * framesPerSecond));
  FingerDown(from, kFinger);
  // A drag of 0.1 seconds at 60 frames a second takes six moves, the last landing exactly on the
  // end. With no time at all the loop is skipped, and with it the division by zero.
  for (int frame = 1; frame <= frames; ++frame) {
    RunFrames(1);
    FingerMove(Lerp(from, to, static_cast<float>(frame) / frames), kFinger);
  }
  // Lets the game see the last move before the finger lifts.
  RunFrames(1);
  FingerUp(to, kFinger);
  RunSeconds(kTapSeconds);
}

void PlayerTest::Click(Vec2 point) {
  MoveMouseTo(point);
  MouseDown();
  RunSeconds(kTapSeconds);
  MouseUp();
  RunSeconds(kTapSeconds);
}

void PlayerTest::TapText(std::string_view text) {
  // The assertion leaves the function on failure, so the lookup below is not dereferenced when
  // empty.
  ASSERT_TRUE(Sees(text));
  Tap(FindText(text)->pixels.Center());
}

void PlayerTest::ClickText(std::string_view text) {
  ASSERT_TRUE(Sees(text));
  Click(FindText(text)->pixels.Center());
}

testing::AssertionResult PlayerTest::Sees(std::string_view text) {
  return testing::AssertionResult(FindText(text).has_value()) << "Looked for \"" << text << "\". " << DescribeScreen();
}

testing::AssertionResult PlayerTest::WaitForText(std::string_view text, double mostSeconds) {
  // After a timeout, Sees looks again only to describe the screen in the failure message.
  return RunUntil([&] { return FindText(text).has_value(); }, mostSeconds) ? testing::AssertionSuccess() : Sees(text);
}

}  // namespace engine
