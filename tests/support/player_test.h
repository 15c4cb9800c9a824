#pragma once

#include "support/engine_test.h"
#include "support/input_events.h"
#include "support/visible_text.h"

namespace engine {

/// An `EngineTest` with a player's hands and eyes. Each gesture runs frames until the game has had time to answer.
class PlayerTest : public EngineTest {
 protected:
  void Press(Key key) { Hold(key, kTapSeconds); }
  void Press(TestPad& pad, Control control) { Hold(pad, control, kTapSeconds); }
  void Hold(Key key, double seconds);
  void Hold(TestPad& pad, Control control, double seconds);

  // Points are screen pixels from the bottom left.

  void Tap(Vec2 point) { Drag(point, point, kTapSeconds); }
  void Drag(Vec2 from, Vec2 to, double seconds);
  void Click(Vec2 point);
  /// Fails the test if the text is not on the screen. See `FindText`.
  void TapText(std::string_view text);
  void ClickText(std::string_view text);

  /// For `EXPECT_TRUE` and `EXPECT_FALSE`, which then report what is on the screen.
  [[nodiscard]] static testing::AssertionResult Sees(std::string_view text);
  [[nodiscard]] testing::AssertionResult WaitForText(std::string_view text, double mostSeconds = 10);

 private:
  static constexpr double kTapSeconds = 0.1;
};

}  // namespace engine
