/*
 * Changes the screen's resolution and focus and checks that pictures, orientation and
 * announcements follow.
 */
#include "engine/app/screen.h"

#include "support/engine_test.h"
#include "support/picture.h"

namespace engine {
namespace {

using ScreenTest = EngineTest;

TEST_F(ScreenTest, ThePictureFollowsTheResolution) {
  for (const Resolution& resolution : {Screen::Resolutions().First(), Resolution{90, 160}}) {
    Screen::SetResolution(resolution.width, resolution.height, true);
    const Picture picture;
    EXPECT_EQ((Resolution{picture.pixels.width, picture.pixels.height}), Screen::CurrentResolution());
    EXPECT_EQ(picture.pixels.width, resolution.width);
  }
  // Follows from the last resolution in the loop, 90 by 160, which is taller than wide.
  EXPECT_TRUE(Screen::IsPortrait());
}

TEST_F(ScreenTest, FocusIsAnnouncedOnlyWhenItChanges) {
  std::vector<bool> announced;
  Screen::Get().OnFocusChanged.Add([&](bool hasFocus) { announced.push_back(hasFocus); });
  // Four calls make two announcements: the first repeats the focus held at the start, the third
  // repeats the second.
  for (const bool hasFocus : {true, false, false, true}) Screen::Get().SetFocus(hasFocus);
  EXPECT_EQ(announced, (std::vector{false, true}));
}

}  // namespace
}  // namespace engine
