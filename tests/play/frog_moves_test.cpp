#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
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
    if (pad) {
      Press(*pad, Control::Action1);
    } else {
      Press(Key::Space);
    }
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

  std::optional<TestPad> pad;  ///< Joins with this when there is one, and with the keys otherwise.
  Ref<zvPlayer> player;
  Ref<zvAvatar> frog;
};

/// Level, and of length 1.
Vec3 Heading(const Vec3& direction) { return Normalized(Vec3(direction.x, 0, direction.z)); }

/// Where the player's camera looks.
Vec3 CameraForward(const Ref<zvPlayer>& player) {
  return Heading(zvCameraManager::GetAvailableCameraComponentToPlayer(player)->Owner()->Forward());
}

TEST_F(FrogMoves, FrogWalksByKeys) {
  ASSERT_EQ(Controller(), "walking_controller");
  const Vec3 start = Where();
  Picture("frog_stands");
  const Vec3 ahead = CameraForward(player);
  Hold(Key::W, 2);
  const Vec3 walked = Where() - start;
  EXPECT_GT(Length(Vec3(walked.x, 0, walked.z)), 1.5f) << "it walks";
  EXPECT_GT(Dot(Heading(walked), ahead), 0.9f) << "where the camera looks";
  EXPECT_NEAR(walked.y, 0, 0.3f) << "on the ground";
  Picture("frog_walks");
}

/// The same walk by a pad at a low, a middling and a high frame rate.
class FrogWalksAt : public FrogMoves, public testing::WithParamInterface<double> {
 protected:
  void SetUp() override {
    framesPerSecond = GetParam();
    pad.emplace();
    FrogMoves::SetUp();
  }

  /// Holds the stick that way for `seconds`, and answers the ground covered in the last second, once the frog has
  /// turned to where it was sent.
  Vec3 Walk(Vec2 stick, double seconds) {
    pad->PushLeftStick(stick);
    RunSeconds(seconds - 1);
    const Vec3 start = Where();
    RunSeconds(1);
    const Vec3 walked = Where() - start;
    return {walked.x, 0, walked.z};
  }

  void Rest() {
    pad->PushLeftStick({0, 0});
    RunSeconds(0.5);
  }
};

TEST_P(FrogWalksAt, FrogWalks) {
  ASSERT_EQ(Controller(), "walking_controller");
  const float street = Where().y;
  const Vec3 walked = Walk({0, 1}, 3);
  EXPECT_GT(Length(walked), 0.8f) << "it walks";
  EXPECT_GT(Dot(Heading(walked), CameraForward(player)), 0.9f) << "where the camera looks";
  Rest();

  // The camera swings round behind a frog that walks sideways, so the first steps tell.
  const Vec3 right = Heading(Cross(kUp, CameraForward(player)));
  const Vec3 before = Where();
  pad->PushLeftStick({1, 0});
  RunSeconds(1.5);
  EXPECT_GT(Dot(Where() - before, right), 1) << "the stick walks it to the camera's right";
  Rest();

  pad->Down(Control::LeftStickButton);
  const Vec3 ran = Walk({0, 1}, 3);
  pad->Up(Control::LeftStickButton);
  EXPECT_GT(Length(ran), Length(walked) * 1.2f) << "sprinting runs faster";
  Rest();

  // After a minute of standing still it still walks off.
  RunSeconds(60);
  EXPECT_GT(Length(Walk({0, 1}, 2)), 0.8f) << "it walks again after standing still";
  EXPECT_EQ(Controller(), "walking_controller");
  EXPECT_NEAR(Where().y, street, 0.3f) << "on the street";
}

INSTANTIATE_TEST_SUITE_P(Play, FrogWalksAt, testing::Values(20.0, 60.0, 144.0),
                         [](const auto& info) { return fmt::format("{}fps", static_cast<int>(info.param)); });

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
