/*
 * Plays through the Game Island scene as a player would, driving it with key and pad presses and
 * judging the result by the text on screen, object states and the frog's position. Tests that need
 * a frog call `Arrive` first, which fills the shared `avatar`; `Where` and `WalkTo` then read the
 * live position through it. Simulated time moves on only while helpers such as `RunSeconds` and
 * `RunUntil` run, so a press is followed by a wait before its effect is checked. A case that goes
 * through `Restart` looks its scene objects up again afterwards, since the earlier references
 * belong to the world before it.
 */
#include "engine/canvas/text.h"
#include "game/activities/item_collection_reward.h"
#include "game/activities/rewards/timed_boards.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/camera/player_camera_component.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/save/saved_information.h"
#include "game/ui/menus/menu_layers.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/wraps/wraps_assembler.h"
#include "play/play_test.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

constexpr std::string_view kIsland = "Zubrel_SummerGamesIsland_Core";

/// On Game Island with the green frog picked at a spot of the test's choosing, walked by the keys.
class GameIsland : public Play {
 protected:
  /// Picks the green frog by the keys at `at`, facing `yaw` degrees from north.
  void Arrive(const Vec3& at, float yaw = 0) {
    // `ASSERT_TRUE` leaves a function with a plain return, so this one has to be void and hands
    // the frog on through `avatar` instead of returning it.
    avatar = PickTheGreenFrogByKeys(at, AngleAxis(yaw, kUp), kIsland);
    ASSERT_TRUE(avatar) << "the green frog picked";
    RunSeconds(1.5);
  }
  // Reads through `avatar`, so it may be called only after `Arrive` has succeeded.
  Vec3 Where() const { return avatar->controllerManager()->GetCorePosition(); }
  /// Walks by the keys to within `near` metres of `target`.
  [[nodiscard]] bool WalkTo(const Vec3& target, float near = 0.6f, double seconds = 30) {
    // Both lambdas ask for the position afresh on each call, so the walk follows the moving frog.
    // Height is left out of the arrival check: a shell lying at 0.4 m counts as reached by a frog
    // whose own position is higher or lower.
    return WalkTheKeysToward([&] { return Where(); }, target,
                             [&] { return Length(Vec3(Where().x - target.x, 0, Where().z - target.z)) < near; },
                             seconds);
  }
  // Distance over the ground with height ignored: from (0, 0, 0) to (3, 5, 4) it is 5, whatever
  // the middle number.
  static float Across(const Vec3& a, const Vec3& b) { return Length(Vec3(a.x - b.x, 0, a.z - b.z)); }
  static std::string Shown(std::string_view path) {
    // A missing object and an object without a `Text` both give "(none)", so a wrong path shows up
    // as a readable mismatch in the failure message and not as a null dereference.
    const auto at = Find(path);
    return at && at->Get<Text>() ? at->Get<Text>()->GetText() : "(none)";
  }

  // Stays null in a test that does not call `Arrive`; such a test reaches its frog through the
  // player list.
  Ref<zvAvatar> avatar;
};

TEST_F(GameIsland, TheMainMenuLeadsThereAfterItsFadeAndTheFrogsJoin) {
  zvSaveSystem::SetPlatformDefaults();
  OpenScene("V2_MainMenu");
  WaitUntilLoaded();
  ASSERT_TRUE(WaitForText("WHERE TO?"));
  TapText("Game Island");
  // These two checks bracket the fade: 0.8 s after the tap the menu must still be the active
  // scene, and the island must take over within 3 s more.
  RunSeconds(0.8);
  EXPECT_EQ(zvSceneNavigator::ActiveSceneName(), "V2_MainMenu") << "still fading";
  ASSERT_TRUE(RunUntil([] { return zvSceneNavigator::ActiveSceneName() == kIsland; }, 3)) << "then the island";
  WaitUntilLoaded();
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
  RunSeconds(1);
  EXPECT_TRUE(WaitForText("Jump To Join", 3));
  // The first press joins and the second takes the frog on the plinth in view, so each needs its
  // own wait; pressed together they would not be two separate answers.
  Press(Key::Space);
  RunSeconds(1);
  Press(Key::Space);
  RunSeconds(1);
  const auto& players = zvPlayerManagement::Instance()->players;
  // Fatal on purpose of the next line: `players[0]` may be read only once the list is known to
  // hold a player.
  ASSERT_EQ(players.Count(), 1);
  EXPECT_TRUE(players[0]->hasAvatar()) << "joined, a frog picked on the plinths";
}

TEST_F(GameIsland, ThePlazaTheVenuesAndTheirKiosksWithinTheBudgetOfAView) {
  zvSaveSystem::SetPlatformDefaults();
  // The scene is entered directly and nobody joins, so the views are taken without a frog and
  // `avatar` stays null.
  EnterScene(kIsland);
  WaitUntilLoaded();
  const Viewpoint views[] = {
      {"plaza", {0, 6, -22}, 0, 12},
      {"kiosks", {0, 3, -2}, 0, 5},
      {"bmx", {40, 8, 14}, 30, 15},
      {"trash_dash", {-40, 8, 14}, -30, 15},
      {"range_and_parkour", {20, 10, -20}, 80, 12},
      {"beach_and_pier", {10, 10, -30}, 180, 15},
  };
  LookWithinTheBudget("game_island", views);
}

TEST_F(GameIsland, TheBuntingIsUpFromTheFirstOfJune) {
  // The date is set before the island is entered, here and again after the restart, so the scene
  // comes up with that day already in force. The two days are neighbours, which pins the change to
  // the turn of the month.
  Clock::SetDate(DateTime{2042, 5, 31});
  Arrive({0, 0, -2});
  // Looks the object up on each call because the restart replaces the scene. The flags must be
  // found even while they are switched off: the assertion on their presence keeps a renamed object
  // from passing as "no bunting".
  const auto flags = [] {
    const auto bunting = Find("bunting");
    return bunting ? bunting->Find("flags") : nullptr;
  };
  ASSERT_TRUE(flags());
  EXPECT_FALSE(flags()->IsActiveSelf()) << "no bunting on 31 May";
  Restart();
  Clock::SetDate(DateTime{2042, 6, 1});
  Arrive({0, 0, -2});
  ASSERT_TRUE(flags());
  EXPECT_TRUE(flags()->IsActiveSelf()) << "up on 1 June";
  Picture("game_island_bunting");
}

TEST_F(GameIsland, ShellHunt) {
  Arrive({-14, 0, -37}, 180);
  // The shells the frog walks through, set out in a line along the top of the beach, clear of its deck chairs.
  const auto shells = FindAllInScenes<zvItemPickup>();
  // The board texts and the loops below rest on this count, so a different number of shells stops
  // the test here.
  ASSERT_EQ(shells.Count(), 12);
  EXPECT_EQ(Shown("shell hunt/board/face/left/count"), "12");
  EXPECT_EQ(Shown("shell hunt/board/face/found/count"), "0");
  for (int i = 0; i < shells.Count(); ++i) {
    // Shell 0 goes to (-14, -41), shell 1 to (-11.5, -43), and shell 11 to (13.5, -43). The zigzag
    // keeps neighbours about 3.2 m apart, so a walk that ends within 0.5 m of one shell does not
    // also reach the next.
    shells[i]->Owner()->SetPosition(
        Vec3(-14 + 2.5f * static_cast<float>(i), 0.4f, -41 - static_cast<float>(i % 2) * 2));
  }
  ASSERT_TRUE(WalkTo({-14, 0, -41}, 0.5f));
  RunSeconds(0.3);
  EXPECT_EQ(Shown("shell hunt/board/face/left/count"), "11");
  EXPECT_EQ(Shown("shell hunt/board/face/found/count"), "1");
  // A shell taken is switched off, not removed, so the references in `shells` stay usable and its
  // count stays 12 for the loop below.
  EXPECT_FALSE(shells[0]->Owner()->IsActiveSelf()) << "a shell taken is gone";
  const auto timer = Find("shell hunt")->Get<zvSnowFlakeTimer>();
  EXPECT_TRUE(timer->hasStarted) << "the first shell starts the board";
  RunSeconds(1.6);
  EXPECT_EQ(Shown("shell hunt/board/face/time"), "0:02") << "refreshed every half second";

  // Starts at 1 because shell 0 was taken above. The order of the list is also the order along the
  // beach, as the positions were given out by index.
  for (int i = 1; i < shells.Count(); ++i) {
    ASSERT_TRUE(WalkTo(shells[i]->Owner()->Position(), 0.5f)) << i;
    RunSeconds(0.2);
  }
  EXPECT_EQ(Shown("shell hunt/board/face/left/count"), "0");
  EXPECT_EQ(Shown("shell hunt/board/face/found/count"), "12");
  EXPECT_TRUE(timer->isComplete) << "the last shell freezes the board";
  // Kept for the comparison after the alert has gone: a clock still running would have moved on by
  // more than 7 s by then.
  const std::string frozen = Shown("shell hunt/board/face/time");
  EXPECT_TRUE(zvUICameraManager::SystemUICamera()->IsRenderingLayer("phonealert"));
  EXPECT_TRUE(WaitForText("Sun hat", 2));
  EXPECT_TRUE(Find("shell hunt/hat stand")) << "the stand shows";
  Picture("game_island_sun_hat");
  // Counted from after the hat's text was seen, so at least 7.5 s have passed since the alert came
  // up, just over the 7 s that it lasts.
  RunSeconds(7.5);
  EXPECT_FALSE(zvUICameraManager::SystemUICamera()->IsRenderingLayer("phonealert")) << "the alert shows for 7 s";
  EXPECT_EQ(Shown("shell hunt/board/face/time"), frozen);

  // The scene's own state is lost here, so the hat and its stand can come back only from what was
  // saved. Resetting the platform defaults must leave the unlock alone. No frog is needed to check
  // either.
  Restart();
  zvSaveSystem::SetPlatformDefaults();
  EnterScene(kIsland);
  WaitUntilLoaded();
  EXPECT_TRUE(zvSavedInformation::IsCostumeItemUnlocked("sunhat")) << "still owned after a restart";
  EXPECT_TRUE(Find("shell hunt/hat stand"));
}

TEST_F(GameIsland, IslandDash) {
  Arrive({-25, 0, -43});
  const auto dash = Find("island dash")->Get<zvFlyChallengeTimer>();
  EXPECT_EQ(Shown("island dash/board/face/time"), "0:00");
  ASSERT_TRUE(WalkTo({-25, 0, -39}, 0.6f));
  EXPECT_TRUE(dash->hasStarted) << "the arch starts the clock";
  EXPECT_EQ(Shown("island dash/board/face/time"), "0:00");
  // The finish lies 50 m east of the arch, hence 60 s in place of the usual 30.
  ASSERT_TRUE(WalkTo({25, 0, -40.2f}, 1.2f, 60));
  RunSeconds(0.2);
  EXPECT_TRUE(dash->isComplete);
  const std::string frozen = Shown("island dash/board/face/time");
  EXPECT_NE(frozen, "0:00");
  const auto camera = Find("island dash/finish camera")->Get<zvMovieCameraComponent>();
  EXPECT_TRUE(camera->isControlled) << "the finish camera holds";
  Picture("game_island_dash_finish");
  // Brackets the 5 s hold: with the 0.2 s above, the camera must still be held at about 4.7 s and
  // be free at about 5.7 s.
  RunSeconds(4.5);
  EXPECT_TRUE(camera->isControlled);
  RunSeconds(1);
  EXPECT_FALSE(camera->isControlled) << "for 5 s";
  // Goes north of the finish and then south to z = -44, so the frog crosses the line at about z =
  // -40 once more. Neither the frozen time nor the camera may react.
  ASSERT_TRUE(WalkTo({25, 0, -36}, 1.2f));
  ASSERT_TRUE(WalkTo({25, 0, -44}, 1.2f));
  EXPECT_EQ(Shown("island dash/board/face/time"), frozen) << "a second finish does nothing";
  EXPECT_FALSE(camera->isControlled);
}

TEST_F(GameIsland, AKioskShowsItsDestinationsAndStartsTheChosenOne) {
  Arrive({3, 0, 6.6f});
  const auto menu = Find("venues/kiosks/parkour kiosk")->Find("seat/menu");
  ASSERT_TRUE(menu);
  Press(Key::E);
  RunSeconds(1);
  const auto layer = menu->Get<zvUIKioskMenuLayer>();
  ASSERT_TRUE(layer->IsEnabled() && menu->IsActive()) << "E at the stool opens the board";
  EXPECT_TRUE(Sees("Parkour: Steps")) << "on its first destination";
  EXPECT_TRUE(Sees("Five steps, each higher than the last."));
  Picture("game_island_kiosk_panel");
  Press(Key::RightArrow);
  RunSeconds(0.3);
  EXPECT_TRUE(Sees("Parkour: Towers")) << "Right shows the next";
  EXPECT_TRUE(Sees("Three towers to leap between."));
  // The board opens on its destination row, where Right changes the venue; one step down is START
  // EVENT, so Return then acts on the venue last shown.
  Press(Key::DownArrow);
  RunSeconds(0.2);
  Press(Key::Return);  // START EVENT
  RunSeconds(1.5);
  EXPECT_FALSE(layer->IsEnabled()) << "the board closes";
  // The towers start at x = -66, z = -16, so adding 66 and 16 gives the offset from there. A frog
  // at (-65, -18) is about 2.2 m off and passes.
  EXPECT_LT(Length(Vec3(Where().x + 66, 0, Where().z + 16)), 3) << "at the towers' start";
  Picture("game_island_parkour_towers");

  Press(Key::Escape);
  RunSeconds(0.5);
  ASSERT_TRUE(WaitForText("Return To Kiosks", 2)) << "the games menu";
  Press(Key::DownArrow);
  RunSeconds(0.2);
  Press(Key::Return);
  RunSeconds(2);
  const Vec3 home = Find("green frog's home")->Position();
  EXPECT_LT(Length(Vec3(Where().x - home.x, 0, Where().z - home.z)), 3) << "back by the kiosks, where the frog came in";
}

TEST_F(GameIsland, ExitLeavesTheFrogByTheKiosk) {
  Arrive({3, 0, 6.6f});
  // Taken before the frog sits down, as the place to measure from once it has been let go.
  const Vec3 stool = Where();
  const auto menu = Find("venues/kiosks/parkour kiosk")->Find("seat/menu");
  ASSERT_TRUE(menu);
  Press(Key::E);
  RunSeconds(1);
  const auto layer = menu->Get<zvUIKioskMenuLayer>();
  ASSERT_TRUE(layer->IsEnabled()) << "the board open";
  ASSERT_TRUE(avatar->isSeated()) << "on the kiosk's seat";
  Press(Key::DownArrow);
  RunSeconds(0.2);
  Press(Key::DownArrow);  // EXIT, below START EVENT
  RunSeconds(0.2);
  Press(Key::Return);
  RunSeconds(1.5);
  EXPECT_FALSE(layer->IsEnabled()) << "the board closes";
  EXPECT_FALSE(avatar->isSeated()) << "off the seat";
  // Multiplying by (1, 0, 1) drops the height. Starting the towers by mistake would put the frog
  // some 70 m away, far outside this limit.
  EXPECT_LT(Length((Where() - stool) * Vec3(1, 0, 1)), 2.5f) << "by the kiosk, not carried off";
  // Let off the seat, the frog tumbles off it; C stands it up.
  Press(Key::C);
  // Walking by the keys works only once the walking controller is back in charge, so the test
  // waits for it before the last walk.
  ASSERT_TRUE(RunUntil([&] { return avatar->controllerManager()->activeControllerName == "walking_controller"; }, 5))
      << "up again";
  ASSERT_TRUE(WalkTo(stool + Vec3(0, 0, 4), 0.8f)) << "and walks off by the keys";
}

TEST_F(GameIsland, AtTheRangeTheFrogSitsInTheCannon) {
  Arrive({-3, 0, 6.6f});
  Press(Key::E);
  RunSeconds(1);
  EXPECT_TRUE(Sees("Target Range"));
  Press(Key::DownArrow);
  RunSeconds(0.2);
  Press(Key::Return);
  RunSeconds(1);
  // While the frog sits in the cannon, the controller that drives it belongs to the cannon object,
  // so the owner tells being seated there from merely standing nearby.
  const auto active = avatar->controllerManager()->activeController;
  ASSERT_TRUE(active);
  EXPECT_EQ(active->Owner(), Find("venues/range/cannon")) << "in the cannon, not carried";
}

TEST_F(GameIsland, TheBeachFieldUsesTheKiosksOwnTeleport) {
  Arrive({15, 0, 6.6f});
  Press(Key::E);
  RunSeconds(1);
  EXPECT_TRUE(Sees("Beach Field"));
  Press(Key::DownArrow);
  RunSeconds(0.2);
  Press(Key::Return);
  RunSeconds(1.5);
  // The goal is read from the scene, so the start may be moved in the scene without changing this
  // test.
  const Vec3 start = Find("venues/beach field/start")->Position();
  EXPECT_LT(Length(Vec3(Where().x - start.x, 0, Where().z - start.z)), 3) << "carried by the kiosk's own teleport";
}

// A board opened again shows the row it was left on: after START EVENT, Submit alone starts the Beach Field again once
// the frog is back by the games menu and at the stool.
TEST_F(GameIsland, AKioskBoardOpensAgainOnTheRowItWasLeftOn) {
  // Starts 2.4 m short of the stool, so the frog walks up to it on both visits.
  Arrive({15, 0, 4}, 0);
  const Vec3 start = Find("venues/beach field/start")->Position();
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(WalkTo({15, 0, 6.4f}, 0.3f)) << visit;
    RunSeconds(0.5);
    Press(Key::E);
    RunSeconds(1);
    ASSERT_TRUE(Sees("Beach Field")) << visit;
    // Only the first visit steps down to START EVENT. On the second, Return alone has to start the
    // event; a board that went back to its first row would leave the frog at the kiosk and fail
    // the distance check.
    if (visit == 0) {
      Press(Key::DownArrow);
      RunSeconds(0.2);
    }
    Press(Key::Return);  // START EVENT
    RunSeconds(1.5);
    EXPECT_LT(Across(Where(), start), 3) << "carried to the field, visit " << visit;
    Press(Key::Escape);
    RunSeconds(0.5);
    ASSERT_TRUE(WaitForText("Return To Kiosks", 2));
    Press(Key::DownArrow);
    RunSeconds(0.2);
    Press(Key::Return);
    RunSeconds(2);
  }
}

TEST_F(GameIsland, AKioskTakesAFrogWaitingInItsBoxAlongDressed) {
  Arrive({3, 0, 6.6f});
  // A second player's frog waits in the kiosk's box, beside the stool.
  Find("blue frog's home")->SetPose({5, 0.05f, 5}, AngleAxis(0, kUp));
  TestPad pad;
  Press(pad, Control::Action1);
  RunSeconds(0.5);
  const auto& players = zvPlayerManagement::Instance()->players;
  ASSERT_EQ(players.Count(), 2);
  // Along the row of plinths to the frog that is free, and Jump takes it.
  for (int step = 0; step < 2 && !players[1]->hasAvatar(); ++step) {
    // The first pass tries the plinth that the pad starts on. The green frog is already taken, so
    // if the press brings no frog the pad moves one to the right and the second pass tries there.
    Press(pad, Control::Action1);
    RunSeconds(1);
    if (!players[1]->hasAvatar()) Press(pad, Control::DPadRight);
    RunSeconds(0.5);
  }
  RunSeconds(1);
  const Ref<zvAvatar> bystander = players[1]->avatar;
  ASSERT_TRUE(bystander && bystander != avatar);
  const auto at = [](const Ref<zvAvatar>& frog) { return frog->controllerManager()->GetCorePosition(); };
  // A precondition of the test: a frog standing outside the box would say nothing about whether
  // the kiosk takes bystanders along.
  ASSERT_LT(Length((at(bystander) - Vec3(5, 0, 5)) * Vec3(1, 0, 1)), 1.5f) << "waiting in the box";
  // An accessory marked deleted can still be in the list, so it has to be skipped or a removed
  // item would count as worn.
  const auto wears = [](const Ref<zvAvatar>& frog, std::string_view id) {
    for (const auto& item : frog->WRAPSAssembler()->accessories)
      if (item.assetId == id && !item.deleted) return true;
    return false;
  };
  // Checked before the trip, so that the helmet found afterwards must have come from it.
  EXPECT_FALSE(wears(bystander, "space_helmet"));

  Press(Key::E);
  RunSeconds(1);
  ASSERT_TRUE(Sees("Parkour: Steps"));
  Press(Key::RightArrow);
  RunSeconds(0.3);
  ASSERT_TRUE(Sees("Parkour: Towers"));
  Press(Key::DownArrow);
  RunSeconds(0.2);
  Press(Key::Return);  // START EVENT
  RunSeconds(1.5);
  // The two distances work together: the first shows that the bystander left the box, about 74 m
  // from the towers' start, and the second that it ended up near the other frog and not somewhere
  // else.
  EXPECT_GT(Length((at(bystander) - Vec3(5, 0, 5)) * Vec3(1, 0, 1)), 30) << "carried off with the frog";
  EXPECT_LT(Length((at(bystander) - Where()) * Vec3(1, 0, 1)), 10) << "to the towers' start, where the frog went";
  EXPECT_TRUE(wears(avatar, "space_helmet")) << "the frog in the towers' costume";
  EXPECT_TRUE(wears(bystander, "space_helmet")) << "and the bystander too";
  Picture("game_island_bystander");
}

// A second player who joins by a pad and stays at the row of plinths takes nothing from the first: the keys' frog
// takes a shell and walks on.
TEST_F(GameIsland, AFrogTakesAShellAndWalksOnWhileASecondPlayerChooses) {
  Arrive({-30, 0, -26}, 180);
  TestPad pad;
  Press(pad, Control::Action1);
  RunSeconds(1);
  const auto& players = zvPlayerManagement::Instance()->players;
  ASSERT_EQ(players.Count(), 2);
  // Player 2 has to be in the middle of choosing for the rest to mean anything; the same state is
  // checked again after the frog has walked on.
  ASSERT_TRUE(players[1]->inSelection && !players[1]->hasAvatar()) << "player 2 at the plinths";
  const auto shell = Find("shells/shell 1");
  ASSERT_TRUE(shell && shell->IsActiveSelf());
  ASSERT_TRUE(WalkTo(shell->Position(), 0.5f));
  RunSeconds(0.3);
  EXPECT_FALSE(shell->IsActiveSelf()) << "the shell taken";
  EXPECT_EQ(Shown("shell hunt/board/face/found/count"), "1");

  const Vec3 taken = Where();
  ASSERT_TRUE(WalkTo(taken + Vec3(0, 0, 10), 0.8f)) << "the keys walk it on from the shell";
  EXPECT_TRUE(players[1]->inSelection) << "player 2 still choosing";
  ASSERT_TRUE(WalkTo({-14, 0, -20}, 0.8f)) << "and about the beach";
}

// Each kiosk's own teleport has an id of its own, so that the destinations' teleports of the same names are the ones
// that take the frog there: the first destination of the parkour kiosk, and the trampolines.
TEST_F(GameIsland, TheStepsAreTheParkourKiosksFirstEvent) {
  Arrive({3, 0, 6.6f});
  Press(Key::E);
  RunSeconds(1);
  ASSERT_TRUE(Sees("Parkour: Steps")) << "the board on its first destination";
  Press(Key::DownArrow);
  RunSeconds(0.2);
  Press(Key::Return);  // START EVENT
  RunSeconds(1.5);
  const Vec3 start = Find("venues/parkour/low start")->Position();
  EXPECT_LT(Length(Vec3(Where().x - start.x, 0, Where().z - start.z)), 3) << "at the steps' start";
}

TEST_F(GameIsland, TheTrampolineKioskTakesTheFrogToTheTrampolines) {
  Arrive({9, 0, 6.6f});
  Press(Key::E);
  RunSeconds(1);
  ASSERT_TRUE(Sees("Trampolines"));
  Press(Key::DownArrow);
  RunSeconds(0.2);
  Press(Key::Return);  // START EVENT
  RunSeconds(1.5);
  const Vec3 start = Find("venues/trampolines/start")->Position();
  EXPECT_LT(Length(Vec3(Where().x - start.x, 0, Where().z - start.z)), 3) << "at the trampolines";
}

// A bike of the BMX ridden off the east beach into the sea is taken home to its place by the track.
TEST_F(GameIsland, ABikeRiddenIntoTheSeaGoesHome) {
  Arrive({46, 0, 28.2f}, 0);
  const Ref<SceneObject> bike = Find("venues/bmx/bike 1");
  ASSERT_TRUE(bike);
  // Noted before the ride, since the bike's position moves with it and this is the place it must
  // come back to.
  const Vec3 home = bike->Position();
  KeyDown(Key::W);
  const bool seated = RunUntil([&] { return avatar->isSeated(); }, 4);
  // Let go before the assertion, so that W is not left held down if the frog was not seated.
  KeyUp(Key::W);
  ASSERT_TRUE(seated) << "walking into the bike seats the frog";
  // Pedalled all the way, and steered by A and D toward each point in turn.
  const auto rideTo = [&](const Vec3& target, const std::function<bool()>& done) {
    KeyDown(Key::W);
    // W is held throughout the ride, so here it stands for "no steering key": neither A nor D is
    // down.
    Key steering = Key::W;
    const bool reached = RunUntil(
        [&] {
          if (done()) return true;
          // The angle is measured flat on the ground, from the bike's heading to the target.
          // Beyond 8 degrees either way the bike is steered, and within that it runs straight: at
          // 20 D is held, and at 5 it is let go. Without the band the keys would flip back and
          // forth around zero.
          const float turn =
              SignedAngle(bike->Forward() * Vec3(1, 0, 1), (target - bike->Position()) * Vec3(1, 0, 1), kUp);
          const Key want = turn > 8 ? Key::D : turn < -8 ? Key::A : Key::W;
          if (want != steering) {
            // The old key goes up before the new one goes down, so A and D are never held
            // together.
            if (steering != Key::W) KeyUp(steering);
            if (want != Key::W) KeyDown(want);
            steering = want;
          }
          return false;
        },
        40);
    // Runs on success and on timeout alike, so the next ride starts with no key held.
    if (steering != Key::W) KeyUp(steering);
    KeyUp(Key::W);
    return reached;
  };
  ASSERT_TRUE(rideTo({78, 0, 10},
                     [&] {
                       return Across(bike->Position(), {78, 0, 10}) < 4;
                     }))
      << "across the meadow, at " << fmt::format("{}", bike->Position());
  ASSERT_TRUE(rideTo({84, 0, -22},
                     [&] {
                       return Across(bike->Position(), {84, 0, -22}) < 4;
                     }))
      << "south of the sea wall, at " << fmt::format("{}", bike->Position());
  bool away = false;
  EXPECT_TRUE(rideTo({115, 0, -30},
                     [&] {
                       // Having been past x = 91 is remembered, because being out at sea and being
                       // home happen at different moments. The target at x = 115 lies beyond that
                       // mark and need not be reached: the ride ends once the bike is back home.
                       away = away || bike->Position().x > 91;
                       return away && Across(bike->Position(), home) < 0.5f;
                     }))
      << "into the sea, and home: the bike is at " << fmt::format("{}", bike->Position());
  EXPECT_TRUE(away) << "off the island";
  RunSeconds(1);
  EXPECT_LT(Across(bike->Position(), home), 0.5f) << "it stays home";
  EXPECT_FALSE(avatar->isSeated()) << "without the frog";
}

// On the island the menu button opens the games' menu in place of the phone. A frog goes home by its last row, to
// the main menu, and from there to the town: by the keys and by a pad.
TEST_F(GameIsland, TheGamesMenuLeadsHomeByTheMainMenu) {
  for (const bool byPad : {false, true}) {
    SCOPED_TRACE(byPad ? "by a pad" : "by the keys");
    // Belongs to one round of the loop, so the pad exists only in the round that plays with it,
    // and the round by the keys runs with none plugged in.
    std::optional<TestPad> pad;
    if (byPad) {
      zvSaveSystem::SetPlatformDefaults();
      EnterScene(kIsland);
      pad.emplace();
      RunSeconds(1);
      Press(*pad, Control::Action1);  // Joins, then takes a frog on the plinths.
      RunSeconds(1);
      Press(*pad, Control::Action1);
      RunSeconds(1.5);
      const auto& players = zvPlayerManagement::Instance()->players;
      ASSERT_TRUE(players.Count() == 1 && players[0]->hasAvatar()) << "joined by the pad, a frog picked";
    } else {
      Arrive({3, 0, 12});
    }
    // One press for either kind of hands, with a pause after it so that presses in a row, such as
    // the four steps down below, are taken one at a time.
    const auto press = [&](Key key, Control control) {
      if (byPad) {
        Press(*pad, control);
      } else {
        Press(key);
      }
      RunSeconds(0.25);
    };
    press(Key::Escape, Control::Start);
    ASSERT_TRUE(WaitForText("VOVERIZ GAMES MENU")) << "the games' menu";
    RunSeconds(0.35);
    // The menu opens on its first row, so four steps down reach the fifth.
    for (int row = 0; row < 4; ++row) press(Key::DownArrow, Control::DPadDown);  // Go Main Menu, the last row.
    Picture(byPad ? "island_games_menu_pad" : "island_games_menu");
    press(Key::Return, Control::Action1);
    ASSERT_TRUE(WaitForText("Visit Voveriz", 10)) << "the main menu, from " << zvSceneNavigator::ActiveSceneName();
    RunSeconds(0.5);
    press(Key::Return, Control::Action1);
    EXPECT_TRUE(RunUntil([] { return zvSceneNavigator::IsVoverizShire(); }, 10))
        << "home to the town, from " << zvSceneNavigator::ActiveSceneName();
    // Lets the town finish loading before the next round enters the island again.
    WaitUntilLoaded();
  }
}

}  // namespace
}  // namespace game
