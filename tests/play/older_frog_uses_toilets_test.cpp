/*
 * Walks a frog into toilet cubicles, a coffee seat and a telescope, and checks how each one holds
 * it and gives it up. Some let go after a set time, by throwing the frog out, moving it or just
 * releasing it, while others keep it until a button is pressed. WalkInto comes back once the frog
 * is locked, so a clock read straight after it is the zero for the delays that follow. The checks
 * then look at the lock, the frog's position and the piece's own state, such as its door.
 */
#include "engine/object/clock.h"
#include "game/core/scenes/toilet_set_pieces.h"
#include "game/frog/player/frog_placement.h"
#include "game/mechanics/doors/auto_door_trigger.h"
#include "game/mechanics/setpieces/telescope.h"
#include "game/mechanics/travel/portaloos.h"
#include "game/players/player_management.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {
namespace {

/// A pad player's frog on its feet by the Balance Room's toilets, its beds moved a few steps east of them.
class OlderFrogUsesToilets : public OlderFrogPlay {
 protected:
  void SetUp() override {
    OlderFrogPlay::SetUp();
    WakeByPad();
  }
  void Stage() override {
    const auto start = Find("start");
    ASSERT_TRUE(start);
    // The 270° yaw turns the start to face west, towards the toilets.
    start->SetPose({-37, 0, 27}, AngleAxis(270, kUp));
    start->Find("sign")->SetActive(false);
  }

  /// The cubicle or seat of that name under the room's toilets.
  static Ref<SceneObject> Piece(std::string_view path) { return Find(fmt::format("toilets/{}", path)); }
  // The piece must have a child named "placement", which is also the point that WalkInto steers
  // for.
  static Ref<zvFrogPlacement> SeatOf(const Ref<SceneObject>& piece) {
    return piece->Find("placement")->Get<zvFrogPlacement>();
  }
  /// Walks up to a point `out` metres before the piece's front, then straight in until the frog is held.
  void WalkInto(const Ref<SceneObject>& piece, float out = 2.5f) {
    // `out` runs along the piece's own forward axis, so a negative value starts the walk from
    // behind it, as the coffee seat and the telescope need.
    const Vec3 front = piece->PointToWorld({0, 0, out});
    ASSERT_TRUE(GoTo(front, 0.6f, 40)) << piece->Name() << ": the frog reaches its front";
    ASSERT_TRUE(WalkUntil(
        piece->Find("placement")->Position(), [&] { return frog->IsLocked(); }, 6))
        << piece->Name() << ": walking in takes the frog";
  }
  // This is the button that the test messages call Menu. It stays down for two steps so that the
  // game runs with it pressed before it is let up.
  void PressStart() {
    pad->Down(Control::Start);
    RunSteps(2);
    pad->Up(Control::Start);
  }
};

TEST_F(OlderFrogUsesToilets, TheOutfitCubicleShutsItsDoorAndThrowsTheFrogOutAfterSixSeconds) {
  const auto cubicle = Piece("cubicles/outfit cubicle");
  ASSERT_TRUE(cubicle);
  const auto door = cubicle->Find("door")->Get<zvAutoDoorTrigger>();
  WalkInto(cubicle);
  const float taken = Clock::Now();
  EXPECT_FALSE(door->isEnabled) << "bodies cannot open the door while it is taken";
  RunSeconds(3.3);
  Picture("older_frog_outfit_cubicle_gas");
  // The door comes back at 5 s and the frog is let go at 6 s, so the waits must keep this order:
  // waiting for the release first would miss the moment the door changed.
  ASSERT_TRUE(RunUntil([&] { return door->isEnabled; }, 3));
  EXPECT_NEAR(Clock::Now() - taken, 5, 0.15f) << "the door opens after the gas";
  ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 2));
  EXPECT_NEAR(Clock::Now() - taken, 6, 0.15f);
  RunSeconds(1);
  EXPECT_TRUE(Limp()) << "thrown out limp";
  EXPECT_GT(Across(Location(), cubicle->Position()), 1.5f) << "out of its front";
  Picture("older_frog_thrown_out_of_cubicle");
}

TEST_F(OlderFrogUsesToilets, TheRespawnCubicleBecomesItsStartAndItWalksOut) {
  const auto cubicle = Piece("cubicles/respawn cubicle");
  WalkInto(cubicle);
  const float taken = Clock::Now();
  // The cubicle becomes the start as soon as it takes the frog, well before the release at 6 s.
  EXPECT_EQ(frog->startPlacement, SeatOf(cubicle));
  ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 7));
  EXPECT_NEAR(Clock::Now() - taken, 6, 0.15f);
  EXPECT_LT(Across(Location(), SeatOf(cubicle)->Owner()->Position()), 0.8f) << "let go where it sat, with no push";
  RunSeconds(1);
  // The release may leave the frog limp or standing. Both are accepted, but it has to be on its
  // feet before it can walk out.
  if (Limp()) {
    ASSERT_TRUE(StandUp()) << "on its feet in the cubicle";
  }
  ASSERT_TRUE(GoTo(cubicle->PointToWorld({0, 0, 2.5f}), 0.6f, 10)) << "out of its front on foot";
}

TEST_F(OlderFrogUsesToilets, TheTeleportCubicleSendsTheFrogToTheLanding) {
  const auto cubicle = Piece("cubicles/teleport cubicle");
  const auto landing = Piece("landing/placement");
  WalkInto(cubicle);
  const float taken = Clock::Now();
  // Arrival is judged by position, and the placement is compared afterwards to show that the
  // landing now holds the frog.
  ASSERT_TRUE(RunUntil([&] { return Across(Where(), landing->Position()) < 0.4f; }, 4));
  EXPECT_NEAR(Clock::Now() - taken, 2.5f, 0.15f) << "after two and a half seconds with the door shut";
  EXPECT_EQ(frog->GetPlayerPlacement(), landing->Get<zvFrogPlacement>());
  Picture("older_frog_on_the_landing");
  ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 2)) << "the landing lets it go";
}

TEST_F(OlderFrogUsesToilets, TheRocketCubicleSendsTheNextRespawnHomeAndCollectLetsTheFrogOut) {
  const auto cubicle = Piece("cubicles/rocket cubicle");
  // Set to something other than "default" first, so that finding "default" later proves the
  // cubicle changed it.
  zvPlayerManagement::SetSpawnLocationString("pier");
  WalkInto(cubicle);
  RunSeconds(5.2);
  EXPECT_EQ(zvPlayerManagement::Instance()->spawnLocationString, "default");
  EXPECT_TRUE(frog->IsLocked()) << "it stays until Collect";
  Press(*pad, Control::Action4);
  RunSeconds(0.5);
  EXPECT_FALSE(frog->IsLocked());
  // Letting the frog go must also reset the cubicle: it is no longer controlled and its door works
  // again.
  EXPECT_FALSE(cubicle->Get<zvRocketPortaloo>()->isControlled);
  EXPECT_TRUE(cubicle->Find("door")->Get<zvAutoDoorTrigger>()->isEnabled);
}

TEST_F(OlderFrogUsesToilets, TheWardrobeCubicleHoldsTheFrogUntilMenuAndPushesItOut) {
  const auto cubicle = Piece("cubicles/wardrobe cubicle");
  WalkInto(cubicle);
  // The outfit and respawn cubicles release on a timer, but here time alone must not free the
  // frog, so the lock is checked before the button is pressed.
  RunSeconds(3);
  EXPECT_TRUE(frog->IsLocked()) << "it stays while the player dresses";
  EXPECT_TRUE(cubicle->Get<zvPortalooCostumeEditor>()->isControlled);
  PressStart();
  ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 1)) << "Menu lets it out";
  RunSeconds(1);
  EXPECT_TRUE(Limp());
  EXPECT_GT(Across(Location(), cubicle->Position()), 1.2f) << "pushed out of its front";
}

TEST_F(OlderFrogUsesToilets, TheCoffeeSeatHoldsTheFrogUntilMenuAndLetsItStand) {
  const auto seat = Piece("coffee seat");
  WalkInto(seat, -2.5f);  // its front faces the table, so the frog comes from behind the stool
  RunSeconds(1.5);
  Picture("older_frog_at_the_coffee_seat");
  EXPECT_TRUE(frog->IsLocked());
  PressStart();
  ASSERT_TRUE(RunUntil([&] { return !frog->IsLocked(); }, 1)) << "Menu lets it go";
  RunSeconds(1);
  // The same 1.2 m that the wardrobe cubicle's push must exceed is the upper limit here, where the
  // frog is only released.
  EXPECT_LT(Across(Location(), seat->Position()), 1.2f) << "let go at the stool, with no push";
  if (Limp()) {
    ASSERT_TRUE(StandUp()) << "it gets up beside the stool";
  }
}

TEST_F(OlderFrogUsesToilets, TheStickTurnsTheTelescopeWithinItsLimitsAndTheTurnStaysForTheNextVisit) {
  const auto telescope = Piece("telescope");
  const auto scope = telescope->Get<zvTelescopeController>();
  WalkInto(telescope, -2.5f);  // the eyepiece is at its back
  RunSeconds(1);
  EXPECT_TRUE(scope->isControlled);
  // The remainder brings an angle into -180° to 180°, so a turn read as 350° becomes -10° while
  // 30° stays 30°. The turret carries the turn and the elevation part the tilt.
  const auto turn = [&] { return std::remainder(ToEuler(scope->turret->LocalRotation()).y, 360.0f); };
  const auto tilt = [&] { return std::remainder(ToEuler(scope->elevation->LocalRotation()).x, 360.0f); };
  pad->PushLeftStick({1, 0});
  RunSeconds(1);
  EXPECT_NEAR(turn(), 10, 1) << "10° a second";
  // Five seconds at 10° a second would make 50°, so the turn must have met its 30° limit by the
  // end of this wait.
  RunSeconds(4);
  // This replaces the sideways push with an upward one. No time runs before the next check, which
  // therefore still reads the turn as the long push left it.
  pad->PushLeftStick({0, 1});
  EXPECT_NEAR(turn(), 30, 0.01f) << "and no further than 30°";
  RunSeconds(1);
  pad->PushLeftStick({0, 0});
  EXPECT_NEAR(tilt(), 10, 1);
  Picture("older_frog_at_the_telescope");
  Press(*pad, Control::Action4);
  RunSeconds(0.5);
  EXPECT_FALSE(frog->IsLocked()) << "Collect lets it go";
  EXPECT_FALSE(scope->isControlled);
  // The bench in the sitting tests refuses a frog for 2 s after letting it go, and this pause
  // outlasts a wait of that length.
  RunSeconds(2.5);
  WalkInto(telescope, -2.5f);
  RunSeconds(0.5);
  // The stick is still pushed as the frog walks in and may move the turret a little, hence 1° of
  // slack where the limit itself was checked to 0.01°.
  EXPECT_NEAR(turn(), 30, 1) << "the turn is kept for the next visit, less what the stick gave as it walked in";
}

}  // namespace
}  // namespace game
