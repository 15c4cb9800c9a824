#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/activity_seats.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/mechanics/doors/lifts.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/ui/menus/menu_layers.h"
#include "play/play_test.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

/// A player with a frog standing before a seat of the town or the yard, facing it.
class Seats : public Play {
 protected:
  /// Joins by the keys, or by the pad when there is one, with the frog put down at `at` facing `yaw` degrees.
  void SetUp() override {
    Play::SetUp();
    EnterTown();
  }

  void StandAt(const Vec3& at, float yaw) {
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Find("green frog's home")->SetPose(at, FromEuler(0, yaw, 0));
    Join();
    RunSeconds(1);
    Join();
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    player = players[0];
    frog = player->avatar;
    ASSERT_TRUE(frog) << "a frog picked on the plinths";
    RunSeconds(1);
  }
  /// Rides the mast's cage up by its button and walks out onto the deck, to stand before the telescope's stool, facing
  /// it.
  void RideTheCageToTheScope(const Ref<SceneObject>& scope) {
    const Vec3 stool = scope->Find("seat")->Position();
    StandAt({22, 0.05f, 188.5f}, 180);
    const Ref<SceneObject> mast = Find("mast/lift");
    const auto cage = mast ? mast->Get<zvLiftController>() : nullptr;
    ASSERT_TRUE(cage && cage->platform);
    ASSERT_TRUE(WalkToward(
        {22.3f, 0, 185}, [&] { return Where().z < 185.4f; }, 5))
        << "into the cage from the north";
    RunSeconds(0.5);
    Use();
    RunFrames(3);
    ASSERT_TRUE(cage->doorMoving) << "the button starts it";
    const float started = Clock::Now();
    // The frog rides all the way up on its feet.
    std::string fell;
    ASSERT_TRUE(RunUntil(
        [&] {
          if (fell.empty() && Controller() != "walking_controller")
            fell = fmt::format("{} at {:.2f} s, {:.1f} m up", Controller(), Clock::Now() - started, Where().y);
          return Clock::Now() - started >= 4.2f;
        },
        6));
    ASSERT_EQ(fell, "") << "up on its feet";
    ASSERT_GT(Where().y, stool.y + 0.5f) << "at the top";
    Picture("seats_cage_at_the_top");
    // Out to the north onto the deck before the cage goes down again, and up to the stool.
    const Vec3 before = stool + Vec3(0, 0, -0.6f);
    ASSERT_TRUE(WalkToward(
        before, [&] { return Where().z > before.z - 0.6f; }, 2))
        << "onto the deck";
    RunSeconds(0.5);
    ASSERT_EQ(Controller(), "walking_controller");
    Picture("seats_before_the_scope");
  }
  /// Walks by the pad's left stick when there is one, pushed as far as a walk takes, else by the keys, toward `target`.
  bool WalkToward(const Vec3& target, const std::function<bool()>& done, double seconds) {
    if (!pad) return WalkTheKeysToward([&] { return Where(); }, target, done, seconds);
    const Ref<SceneObject> view = Camera::Main()->Owner();
    const bool reached = RunUntil(
        [&] {
          if (done()) return true;
          const float angle =
              Radians(SignedAngle(view->Forward() * Vec3(1, 0, 1), (target - Where()) * Vec3(1, 0, 1), kUp));
          pad->PushLeftStick(Vec2(std::sin(angle), std::cos(angle)) * 0.6f);
          return false;
        },
        seconds);
    pad->PushLeftStick({0, 0});
    return reached;
  }
  void Join() { pad ? Press(*pad, Control::Action1) : Press(Key::Space); }
  /// Collect: E, or the pad's top button.
  void Use() { pad ? Press(*pad, Control::Action4) : Press(Key::E); }

  std::string Controller() const { return frog->controllerManager()->activeControllerName; }
  Ref<zvAvatarController> Active() const { return frog->controllerManager()->activeController; }
  Vec3 Where() const { return frog->controllerManager()->GetCorePosition(); }

  std::optional<TestPad> pad;
  Ref<zvPlayer> player;
  Ref<zvAvatar> frog;
};

float Level(const Vec3& a, const Vec3& b) { return Length(Vec3(a.x - b.x, 0, a.z - b.z)); }
/// Degrees from -180 to 180.
float Signed(float degrees) { return std::remainder(degrees, 360.f); }

TEST_F(Seats, ASquareBenchSeatsTheFrogAndJumpStandsItUpBesideTheBench) {
  // The bench at the square's south side, its front towards the square's middle (+z).
  const Vec3 bench(-24, 0.14f, -113.5f);
  StandAt(bench + Vec3(0, 0, 1.1f), 180);
  Press(Key::E);
  RunSeconds(1.5);
  ASSERT_TRUE(Active() && Active().Is<zvSittingAvatarController>()) << Controller();
  EXPECT_LT(Level(Where(), bench), 0.4f) << "on the bench";
  Picture("seats_bench_seated");

  Press(Key::Space);
  RunFrames(2);
  EXPECT_EQ(Controller(), "warp_projectile_controller") << "lifted off";
  EXPECT_LT(Level(frog->controllerManager()->activeController->Owner()->Position(), bench), 1)
      << "from the seat, not from where the body last was";
  RunSeconds(3);
  EXPECT_EQ(Controller(), "walking_controller") << "on its feet";
  EXPECT_LT(Level(Where(), bench), 1.2f) << "beside the bench";
  EXPECT_NEAR(Where().y, bench.y + 1, 0.5f) << "standing on the square";
  Picture("seats_bench_stood_up");
  Press(Key::E);
  RunSeconds(1);
  EXPECT_EQ(Controller(), "walking_controller") << "the bench waits 4 s before it seats anyone again";
}

TEST_F(Seats, AtTheMastTopTheScopeTurnsWithinItsLimitsAndKeepsItsAngleOnceItsVisitorLeaves) {
  pad.emplace();
  const Ref<SceneObject> scope = Find("telescope");
  ASSERT_TRUE(scope) << "the telescope stands on the mast";
  const Vec3 stool = scope->Find("seat")->Position();
  EXPECT_NEAR(stool.y, 33, 0.01f) << "at the mast's top";
  ASSERT_NO_FATAL_FAILURE(RideTheCageToTheScope(scope));
  Use();
  RunSeconds(1);
  const auto seat = scope->Find("seat")->Get<zvTelescopeSeatAvatarController>();
  ASSERT_EQ(Active(), seat);
  const Ref<SceneObject> spin = scope->Find("spin");
  const Ref<SceneObject> pitch = scope->Find("spin/pitch");

  // A full stick to the right for a second turns it 20 degrees; three more stop it at 40.
  pad->PushRightStick({1, 0});
  RunSeconds(1);
  EXPECT_NEAR(seat->currentSpin, 20, 1.5f);
  EXPECT_NEAR(Signed(ToEuler(spin->LocalRotation()).y), seat->currentSpin, 0.5f) << "the tube turns with it";
  RunSeconds(2);
  EXPECT_FLOAT_EQ(seat->currentSpin, 40);
  // Up for a second tilts it 10 degrees; five more stop it at 40. Down goes no lower than -20.
  pad->PushRightStick({0, 1});
  RunSeconds(1);
  EXPECT_NEAR(seat->currentPitch, 10, 1);
  RunSeconds(4);
  EXPECT_FLOAT_EQ(seat->currentPitch, 40);
  Picture("seats_telescope_view_up");
  pad->PushRightStick({0, -1});
  RunSeconds(7);
  EXPECT_FLOAT_EQ(seat->currentPitch, -20);
  EXPECT_NEAR(Signed(ToEuler(pitch->LocalRotation()).x), -20, 0.5f);
  pad->PushRightStick({-1, 0});
  RunSeconds(1);
  pad->PushRightStick({0, 0});
  RunSeconds(0.5);
  const float spun = seat->currentSpin;
  EXPECT_NEAR(spun, 20, 1.5f);
  Picture("seats_telescope_view");

  // It has an exit point: the frog walks off, and the scope keeps its angle.
  Use();
  RunSeconds(1);
  EXPECT_EQ(Controller(), "walking_controller");
  EXPECT_NEAR(Where().y, 34, 0.5f) << "standing on the deck";
  // Nobody at it, the tube stays where its last visitor left it, for whoever comes next.
  RunSeconds(5);
  EXPECT_FLOAT_EQ(seat->currentSpin, spun);
  EXPECT_NEAR(Signed(ToEuler(spin->LocalRotation()).y), spun, 0.5f);
}

TEST_F(Seats, AFreshVisitToTheTelescopeCannotLeaveForFourSeconds) {
  const Ref<SceneObject> scope = Find("telescope");
  ASSERT_TRUE(scope);
  ASSERT_NO_FATAL_FAILURE(RideTheCageToTheScope(scope));
  Press(Key::E);
  RunSeconds(1);
  ASSERT_TRUE(Active() && Active().Is<zvTelescopeSeatAvatarController>());
  Press(Key::E);
  RunSeconds(1);
  EXPECT_TRUE(Active().Is<zvTelescopeSeatAvatarController>()) << "2 s in, GetOut does nothing";
  RunSeconds(2.5);
  Press(Key::E);
  RunSeconds(1);
  EXPECT_EQ(Controller(), "walking_controller");
}

TEST_F(Seats, EAtTheKioskSeatOpensTheKioskMenuForThatPlayer) {
  const Ref<SceneObject> kiosk = Find("kiosk");
  ASSERT_TRUE(kiosk) << "in the square";
  const auto menu = kiosk->Find("menu")->Get<zvUIKioskMenuLayer>();
  ASSERT_TRUE(menu);
  StandAt(kiosk->Position() + Vec3(0, 0.05f, 1.4f), 180);
  EXPECT_FALSE(menu->IsEnabled());
  Press(Key::E);
  RunSeconds(1);
  ASSERT_TRUE(Active() && Active().Is<zvKioskTerminalAvatarController>()) << Controller();
  EXPECT_TRUE(menu->IsEnabled() && menu->Owner()->IsActive()) << "the menu is open";
  EXPECT_EQ(menu->GetActivePlayer(), player) << "for the player who sat down";
  Picture("seats_kiosk_menu");
  Press(Key::Escape);
  RunSeconds(1);
  EXPECT_NE(Controller(), "scene_controller") << "Menu gets up again";
  EXPECT_FALSE(menu->IsEnabled()) << "and closes it";
}

TEST_F(Seats, AtTheConsoleTheLaunchCodesLieInPlaceUntilTakenThenShowInTheHand) {
  const Ref<SceneObject> console = Find("console");
  ASSERT_TRUE(console) << "in the yard";
  const auto lying = console->Find("codes")->Get<Renderer>();
  const auto held = console->Find("seat/codes in hand/codes")->Get<Renderer>();
  ASSERT_TRUE(lying && held);
  StandAt(console->Position() + console->Forward() * 1.6f + Vec3(0, 0.05f, 0), ToEuler(console->Rotation()).y + 180);
  EXPECT_TRUE(lying->IsEnabled()) << "the codes lie on the desk";
  EXPECT_FALSE(held->IsEnabled());
  Picture("seats_console_codes_in_place");
  Press(Key::E);
  RunSeconds(1);
  ASSERT_TRUE(Active() && Active().Is<zvLaunchCodesAvatarController>()) << Controller();
  EXPECT_FALSE(lying->IsEnabled()) << "collected";
  EXPECT_TRUE(held->IsEnabled()) << "in the frog's hand";
  EXPECT_LT(Distance(held->Owner()->Position(), console->Find("seat/codes in hand")->Position()), 0.2f);
  Picture("seats_console_codes_in_hand");
  Press(Key::E);
  RunSeconds(1);
  EXPECT_NE(Controller(), "scene_controller");
  EXPECT_FALSE(held->IsEnabled()) << "put away on leaving";
  EXPECT_FALSE(lying->IsEnabled()) << "and taken for good";
}

}  // namespace
}  // namespace game
