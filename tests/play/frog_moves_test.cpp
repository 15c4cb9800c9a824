#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player at the keys, with a frog standing in the town.
class FrogMoves : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    EnterTown();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Press(Key::Space);
    const auto players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    player = players[0];
    // TODO(selection): picked on the plinths once they hand out frogs.
    frog = Spawn(R"({"template": "avatar/frog", "position": [0, 0.05, -8], "rotation": [0, 180, 0]})")->Get<zvAvatar>();
    frog->Init();
    player->avatar = frog;
    frog->SetPlayer(player);
    RunSeconds(1);
  }

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  Vec3 Where() const { return frog->controllerManager()->GetCorePosition(); }

  Ref<zvPlayer> player;
  Ref<zvAvatar> frog;
};

TEST_F(FrogMoves, FrogWalks) {
  ASSERT_EQ(Controller(), "walking_controller");
  const Vec3 start = Where();
  Picture("frog_stands");

  Hold(Key::W, 2);
  const Vec3 walked = Where();
  EXPECT_GT(Distance(Vec3(walked.x, 0, walked.z), Vec3(start.x, 0, start.z)), 1.5f) << "it walks";
  EXPECT_NEAR(walked.y, start.y, 0.3f) << "on the ground";
  Picture("frog_walks");

  // After a minute of standing still it still walks off.
  RunSeconds(60);
  const Vec3 rested = Where();
  Hold(Key::W, 1.5);
  EXPECT_GT(Distance(Where(), rested), 1) << "it walks again after standing still";
  EXPECT_EQ(Controller(), "walking_controller");
}

TEST_F(FrogMoves, FrogFalls) {
  ASSERT_EQ(Controller(), "walking_controller");
  Press(Key::Space);
  RunFrames(2);
  EXPECT_EQ(Controller(), "ragdoll_controller") << "Jump launches it limp";
  EXPECT_TRUE(frog->isLimp());
  RunSeconds(2);
  Picture("frog_limp");

  Press(Key::C);
  RunSeconds(1);
  EXPECT_EQ(Controller(), "walking_controller") << "Stand gets it up";
  Picture("frog_gets_up");

  // Tense, on the same button, held from just after a launch.
  Press(Key::Space);
  KeyDown(Key::C);
  RunSeconds(1.3);
  EXPECT_EQ(Controller(), "ball_projectile_controller") << "a ball after a second of Tense";
  Picture("frog_ball");
  KeyUp(Key::C);
  RunFrames(3);
  EXPECT_EQ(Controller(), "ragdoll_controller") << "limp again once it is let go";
  RunSeconds(1);
  Press(Key::C);
  RunSeconds(1);
  ASSERT_EQ(Controller(), "walking_controller");

  // A sprint of five seconds ends in a launch.
  KeyDown(Key::LeftShift);
  KeyDown(Key::W);
  RunSeconds(4.5);
  EXPECT_EQ(Controller(), "walking_controller") << "still sprinting";
  RunSeconds(1);
  KeyUp(Key::W);
  KeyUp(Key::LeftShift);
  EXPECT_EQ(Controller(), "ragdoll_controller") << "the sprint fart";
}

}  // namespace
}  // namespace game
