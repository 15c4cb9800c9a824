/*
 * Checks which devices become players, whose moves reach whom, and what is left when a pad comes
 * out. The first test looks at player numbers and move input in a lobby without plinths; the
 * second follows the views on the screen while a frog is already in play.
 */
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/camera/camera_manager.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

List<int> PlayerNumbers() {
  List<int> numbers;
  for (const auto& player : zvPlayerManagement::GetPlayers()) numbers.Add(player->playerNum());
  return numbers;
}

TEST_F(Play, Joining) {
  // A world without plinths, so that nobody is given an avatar.
  WriteContent("scenes/lobby.json", R"({"objects": [{"template": "managers/common"}]})");
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
  EnterScene("lobby");

  TestPad first, second, third;
  // The first pad's second press adds nobody, and the third pad finds both places taken: four
  // presses, two players.
  for (TestPad* pad : {&first, &first, &second, &third}) Press(*pad, Control::Action1);
  ASSERT_EQ(PlayerNumbers(), (List<int>{1, 2}));

  second.PushLeftStick({1, 0});
  RunFrames(1);
  EXPECT_EQ(zvPlayerManagement::GetPlayers()[0]->GetPlayerMoveInput(), Vec2(0));
  EXPECT_EQ(zvPlayerManagement::GetPlayers()[1]->GetPlayerMoveInput(), Vec2(1, 0));

  Press(Key::Space);
  EXPECT_EQ(PlayerNumbers(), (List<int>{1, 2}));
  first.Unplug();
  second.Unplug();
  // The players leave in the frame after their pads come out, not at once.
  RunFrames(1);
  EXPECT_TRUE(PlayerNumbers().IsEmpty());

  Press(Key::Space);
  Press(Key::Space);
  // Numbers are not given out again: 1 and 2 have left, yet the next player is 3. The second press
  // of Space adds nobody.
  ASSERT_EQ(PlayerNumbers(), List<int>{3});
  KeyDown(Key::W);
  // This pad never joined, so its push must not mix with the keys' (0, 1).
  third.PushLeftStick({1, 0});
  RunFrames(1);
  EXPECT_EQ(zvPlayerManagement::GetPlayers()[0]->GetPlayerMoveInput(), Vec2(0, 1));
}

TEST_F(Play, APlayerWhoLeavesWhileChoosingAFrogTakesItsViewOfThePlinthsAway) {
  const Ref<zvAvatar> frog = PickTheGreenFrogByKeys({0, 0.05f, -8}, kIdentity);
  ASSERT_TRUE(frog);
  RunSeconds(1);
  // A pad joins, and its player looks along the plinths on half of the screen; then the pad comes out.
  TestPad pad;
  Press(pad, Control::Action1);
  RunSeconds(1);
  ASSERT_EQ(zvPlayerManagement::GetPlayers().Count(), 2);
  EXPECT_EQ(zvCameraManager::GetActiveCameraComponents().Count(), 2) << "two views";
  pad.Unplug();
  RunSeconds(1);
  ASSERT_EQ(zvPlayerManagement::GetPlayers().Count(), 1);
  const auto views = zvCameraManager::GetActiveCameraComponents();
  ASSERT_EQ(views.Count(), 1) << "the keys' player has the whole screen again";
  // One view could also be the chooser's left behind, so its owner is checked too.
  EXPECT_EQ(views[0]->GetPlayer(), zvPlayerManagement::GetPlayers()[0]);
  Picture("joining_the_chooser_left");
  const Vec3 before = frog->controllerManager()->GetCorePosition();
  Hold(Key::W, 2);
  EXPECT_GT(Length((frog->controllerManager()->GetCorePosition() - before) * Vec3(1, 0, 1)), 1.5f) << "and walks on";
}

}  // namespace
}  // namespace game
