/*
 * Goes through the phone's menu to another world and checks that it loads and asks the player to
 * join.
 */
#include "game/core/scenes/scene_navigator.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

TEST_F(Play, ThePhonesWorldsApplicationTakesTheFrogToVoverizUnderSnow) {
  ASSERT_TRUE(PickTheGreenFrogByKeys({0, 0.05f, -8}, kIdentity));
  RunSeconds(1);
  Press(Key::Escape);
  RunSeconds(0.5);
  ClickText("Worlds");
  ASSERT_TRUE(WaitForText("Voveriz under snow", 3));
  EXPECT_TRUE(Sees("Bloody Voveriz"));
  EXPECT_TRUE(Sees("The sewer"));
  Picture("phone_worlds");
  ClickText("Voveriz under snow");
  ASSERT_TRUE(RunUntil([] { return zvSceneNavigator::GetWorldID() == "snow"; }, 20));
  // The world's ID can change before its loading ends, so the text is looked for only after this
  // wait.
  WaitUntilLoaded();
  EXPECT_TRUE(WaitForText("Join", 5)) << "a player joins the snow anew";
  Picture("snow_core_arrival");
}

}  // namespace
}  // namespace game
