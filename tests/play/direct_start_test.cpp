/*
 * Opens the town scene under four different states of the preferences file and checks how a player
 * can join in each. The fixture prepares the file and the scene, and the one test then splits on
 * keysJoin. With touch chosen, a key press must add no player; otherwise Space joins, Space again
 * picks a frog and W walks it. The join and the pick are asserted, since the later steps use the
 * player and avatar they give.
 */
#include <fstream>

#include "engine/input/input.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "play/play_test.h"

namespace game {
namespace {

/// What the data folder's preferences hold before the game starts, and whether the keys should then join.
struct Preferences {
  const char* name;
  std::optional<std::string_view> file;  ///< Empty for no file at all.
  bool keysJoin;
};

// GoogleTest finds this by argument lookup and shows the name in its messages instead of the
// struct's raw bytes.
void PrintTo(const Preferences& preferences, std::ostream* out) { *out << preferences.name; }

/// A developer who starts the town straight from the command line, past the title and its choice of controls.
class DirectStart : public Play, public testing::WithParamInterface<Preferences> {
 protected:
  void SetUp() override {
    Play::SetUp();
    if (GetParam().file) {
      // The temporary stream closes at the end of this statement, so the whole text is on disk
      // before Restart().
      std::ofstream(settings.dataFolder / "preferences.txt") << *GetParam().file;
      Restart();
    }
    OpenScene(zvSceneNavigator::voveriz());
    WaitUntilLoaded();
    RunSeconds(1);
    Find("green frog's home")->SetPose({0, 0.05f, -8}, kIdentity);
  }
};

TEST_P(DirectStart, TheKeysJoinAndWalkUnlessTouchWasChosen) {
  if (!GetParam().keysJoin) {
    EXPECT_TRUE(Sees("Tap To Play\nSelect Frog"));
    Press(Key::Space);
    RunSeconds(0.5);
    EXPECT_TRUE(zvPlayerManagement::GetPlayers().IsEmpty()) << "touch was chosen: a tap joins, not a key";
    return;
  }

  ASSERT_TRUE(Sees("Jump To Join\n1-2 Players"));
  Press(Key::Space);
  ASSERT_EQ(zvPlayerManagement::GetPlayers().Count(), 1) << "Space joins";
  const Ref<zvPlayer> player = zvPlayerManagement::GetPlayers()[0];
  RunSeconds(1);
  Press(Key::Space);
  ASSERT_TRUE(player->avatar) << "Space picks the frog on the plinth";
  RunSeconds(1);
  EXPECT_TRUE(Input::IsPointerCaptured()) << "the mouse looks about";

  const auto where = [&] { return player->avatar->controllerManager()->GetCorePosition(); };
  const Vec3 start = where();
  Hold(Key::W, 2);
  const Vec3 walked = where() - start;
  // Height is left out, so a fall or a hop does not count as walking.
  EXPECT_GT(Length(Vec3(walked.x, 0, walked.z)), 1.5f) << "W walks";
}

// The names become the ends of the test names, as in
// Play/DirectStart.TheKeysJoinAndWalkUnlessTouchWasChosen/TouchChosen, so they must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Play, DirectStart,
    testing::Values(Preferences{"NothingChosen", std::nullopt, true},
                    Preferences{"AHandWrittenLineIsSetAside", "gamesettings_allow_multi True\n", true},
                    Preferences{"ControllerChosen", "\"gamesettings_allow_multi\" \"True\"\n", true},
                    Preferences{"TouchChosen", "\"gamesettings_allow_multi\" \"False\"\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
