/*
 * Plays through the town and its menus by keys, clicks, touches and pads, and judges the result
 * mainly by the text on the screen. One test follows a setting from its switch in the menu,
 * through the save system, into the next scene. The others watch the join layer's list of input
 * devices as these are used or left alone.
 */
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

using Stats = Play;

TEST_F(Stats, TheCounterShowsFromTheSceneAfterItIsSwitchedOnInTheMenu) {
  ASSERT_TRUE(PickTheGreenFrogByKeys({0, 0.1f, 0}, {}));
  RunSeconds(1);
  EXPECT_FALSE(Sees(" FPS")) << "off by default";
  // The phone's Leave page leads to the main menu, whose page of all the settings holds the switch.
  ASSERT_TRUE(OpenAllTheSettingsByThePhone());
  ASSERT_TRUE(WaitForText("Show Stats (like fps)"));
  Picture("all_settings_page");
  ClickText("Show Stats (like fps)");
  RunFrames(3);
  // The second argument is the answer for a setting that was not stored, so true can only come
  // from a stored value.
  EXPECT_TRUE(zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_SHOW_STATS, false)) << "stored";
  Picture("all_settings_stats_on");

  ClickText("PLAY");
  ASSERT_TRUE(WaitForText("Visit Voveriz"));
  ClickText("Visit Voveriz");
  RunSeconds(1);
  WaitUntilLoaded();
  EXPECT_TRUE(WaitForText(" FPS", 5)) << "shown in the town entered next";
  Picture("stats_counter");
}

TEST_F(Stats, TheJoinLayerListsTheDevicesThatAreUsedAndTouchAloneListsNone) {
  EnterTown();
  ASSERT_TRUE(WaitForText("No Controllers Detected")) << "the screen has only been touched, if at all";
  Tap({640, 360});
  RunFrames(3);
  EXPECT_TRUE(Sees("No Controllers Detected")) << "touch is not listed";
}

TEST_F(Stats, APadsRowOnTheJoinLayerFadesAndGoesAndComesBackWhenPressed) {
  EnterTown();
  Find("plinths")->SetActive(false);  // nobody is to start playing, which would hide the layer
  // The keyboard and the pad are each used once, which brings the count to two.
  Press(Key::LeftShift);
  TestPad pad("Red Pad");
  RunFrames(2);
  pad.Down(Control::RightStickButton);
  RunFrames(2);
  pad.Up(Control::RightStickButton);
  ASSERT_TRUE(WaitForText("2 Controllers Detected", 2));
  EXPECT_TRUE(Sees("Keyboard/Mouse"));
  EXPECT_TRUE(Sees("Red Pad"));
  Picture("join_layer_devices");
  // One second more than the half minute after which an unused row goes. Only the row is lost: the
  // pad stays connected, so the count must still be 2.
  RunSeconds(31);
  EXPECT_FALSE(Sees("Red Pad")) << "gone after half a minute without use";
  EXPECT_TRUE(Sees("2 Controllers Detected")) << "but still counted";
  pad.Down(Control::RightStickButton);
  RunFrames(2);
  pad.Up(Control::RightStickButton);
  EXPECT_TRUE(WaitForText("Red Pad", 1)) << "back when pressed";
}

}  // namespace
}  // namespace game
