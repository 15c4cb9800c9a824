#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

using Stats = Play;

TEST_F(Stats, TheCounterShowsFromTheSceneAfterTheSettingIsTurnedOn) {
  EnterTown();
  RunSeconds(1);
  EXPECT_FALSE(Sees(" FPS")) << "off by default";
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_SHOW_STATS, true);
  RunSeconds(1);
  EXPECT_FALSE(Sees(" FPS")) << "not in the scene that was running";

  EnterTown();
  EXPECT_TRUE(WaitForText(" FPS", 3)) << "shown from the next scene";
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
