#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "play/play_test.h"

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
  RunFrames(1);
  EXPECT_TRUE(PlayerNumbers().IsEmpty());

  Press(Key::Space);
  Press(Key::Space);
  ASSERT_EQ(PlayerNumbers(), List<int>{3});
  KeyDown(Key::W);
  third.PushLeftStick({1, 0});
  RunFrames(1);
  EXPECT_EQ(zvPlayerManagement::GetPlayers()[0]->GetPlayerMoveInput(), Vec2(0, 1));
}

}  // namespace
}  // namespace game
