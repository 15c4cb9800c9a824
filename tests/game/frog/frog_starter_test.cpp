/*
 * Joins players by hand and watches a `zvFrogStarter` give each one a bed and a frog, then follows
 * that pair through death, revival, a lost pad and a player who leaves. The starter works in its
 * own frames, so `Join` and `Jump` run a few before they return and the tests read
 * `starter->frogs` afterwards. Beds and frogs share an index: the frog in `frogs[0]` belongs to
 * `beds[0]`.
 */
#include "game/frog/player/frog_starter.h"

#include "engine/input/input.h"
#include "engine/input/input_device.h"
#include "game/frog/frog_test.h"
#include "game/frog/player/frog_placement.h"
#include "game/players/player_management.h"
#include "game/players/touch/touch_panel_manager.h"
#include "game/save/save_system.h"
#include "support/input_events.h"

namespace game {
namespace {

/// Two beds and their starter, with slots that join as the test says: the keys play them all.
class FrogStarter : public FrogTest {
 protected:
  void SetUp() override {
    FrogTest::SetUp();
    // With spawning off, a key press can't add a player, so the only slots are those that `Join`
    // puts in.
    management = Spawn(R"({"template": "managers/players", "set": {"zvPlayerManagement": {"canSpawnPlayers": false}}})")
                     ->GetInChildren<zvPlayerManagement>();
    // The beds lie at -2 and 2 in the starter's own space, and the starter is both moved and
    // turned by 90 degrees. A frog placed by local coordinates would therefore end up far from its
    // bed.
    starter = Spawn(R"({"name": "start", "position": [10, 0, 5], "rotation": [0, 90, 0],
        "components": {"zvFrogStarter": {"beds": ["./bed 1", "./bed 2"], "frogTemplate": "frogs/player"}},
        "children": [{"name": "bed 1", "position": [-2, 0.5, 0], "components": {"zvFrogPlacement": {}}},
                     {"name": "bed 2", "position": [2, 0.5, 0], "components": {"zvFrogPlacement": {}}}]})")
                  ->Get<zvFrogStarter>();
  }

  Ref<zvPlayer> Join(int identity) {
    const auto player = AddPlayer(identity);
    // Replaces the joystick bindings from `AddPlayer`, so that the Space key in `Jump` reaches
    // this player.
    player->Actions = zvPlayerActions::CreateWithKeyboardBindings();
    management->players.Add(player);
    RunFrames(2);
    return player;
  }

  void Jump() {
    // Press and release fall in different frames; both in one frame could leave the press unseen.
    KeyDown(Key::Space);
    RunFrames(1);
    KeyUp(Key::Space);
    RunFrames(2);
  }

  Ref<zvFrogData> FrogInBed(int bed) const { return starter->frogs[bed]; }

  Ref<zvPlayerManagement> management;
  Ref<zvFrogStarter> starter;
};

TEST_F(FrogStarter, EachPlayerUpToTwoWakesInABedOfItsOwn) {
  // Joined in order, so players 1 and 2 take beds 0 and 1 and the third finds none free.
  const Ref<zvPlayer> players[] = {Join(1), Join(2), Join(3)};
  for (int bed = 0; bed < 2; ++bed) {
    const auto frog = FrogInBed(bed);
    ASSERT_TRUE(frog) << bed;
    EXPECT_EQ(frog->player, players[bed]);
    EXPECT_EQ(frog->playerNum(), bed + 1);
    EXPECT_TRUE(frog->awakenCalled && frog->frogStarted) << "awakened, and so activated";
    EXPECT_EQ(frog->startPlacement, starter->beds[bed]);
    EXPECT_EQ(frog->veryFirstStartPlacement, starter->beds[bed]);
    EXPECT_LT(Distance(frog->Owner()->Position(), starter->beds[bed]->Owner()->Position()), 0.01f);
    EXPECT_TRUE(zvFrogStarter::Serves(players[bed]));
  }
  EXPECT_EQ(Registry()->playerFrogs.Count(), 2) << "the third player waits";
  EXPECT_FALSE(zvFrogStarter::Serves(players[2]));

  // A player who leaves hands its bed and its frog to the next.
  players[0]->Purge();
  RunFrames(2);
  EXPECT_EQ(FrogInBed(0)->player, players[2]);
  // The frog's number follows its new player: bed 0 now reports 3 instead of 1.
  EXPECT_EQ(FrogInBed(0)->playerNum(), 3);
  EXPECT_TRUE(Registry()->playerFrogs.Contains(FrogInBed(0)));
}

TEST_F(FrogStarter, JumpBringsADeadFrogBackFromFiveSecondsOnAndMakesANewOneOnceItIsGone) {
  Join(1);
  const Ref<zvFrogData> frog = FrogInBed(0);
  ASSERT_TRUE(frog);
  Jump();
  frog->KillFrog(false);
  RunSeconds(4.5);
  Jump();
  EXPECT_TRUE(frog->isKilled) << "too soon";
  // The 4.5 s and the few frames of `Jump` stay short of 5 s; another 0.6 s goes past it.
  RunSeconds(0.6);
  Jump();
  EXPECT_FALSE(frog->isKilled) << "back from 5 s on";
  EXPECT_EQ(FrogInBed(0), frog) << "while the body lasts, the same frog";
  EXPECT_TRUE(Registry()->playerFrogs.Contains(frog));

  // Left alone, the body is taken away after 15 s; Jump then makes a new frog in the bed.
  frog->KillFrog(false);
  RunSeconds(15.5);
  // The reference itself turns empty once the body is destroyed, so this checks the removal and
  // not just the slot.
  ASSERT_FALSE(frog);
  RunSeconds(1);
  EXPECT_FALSE(FrogInBed(0)) << "nothing without a Jump";
  Jump();
  ASSERT_TRUE(FrogInBed(0));
  EXPECT_FALSE(FrogInBed(0)->isKilled);
  EXPECT_EQ(FrogInBed(0)->playerNum(), 1);
  EXPECT_TRUE(Registry()->playerFrogs.Contains(FrogInBed(0)));
}

TEST_F(FrogStarter, APlayerWhosePadComesOutWaitsForItWithItsFrog) {
  TestPad pad;
  RunFrames(1);
  const auto player = Join(1);
  // Keyboard bindings name no pad, so the test pad is made the player's device; otherwise
  // unplugging it would not concern this player.
  for (const auto& device : Input::Devices()) {
    if (device->Name() == "Test Pad") player->Actions->device = device;
  }
  ASSERT_TRUE(player->Actions->device);
  pad.Unplug();
  RunFrames(2);
  EXPECT_FALSE(player->isRemoved) << "not dropped, as a player without a frog would be";
  EXPECT_TRUE(player->disconnected);
  EXPECT_EQ(FrogInBed(0)->player, player);
}

TEST_F(FrogStarter, ATouchPlayerWalksItsFrogAndKeepsJumpWhileItIsDeadAndGone) {
  // Alone at a touch screen: nobody joins by the keys.
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, false);
  management->canSpawnPlayers = true;
  Join(1);
  // The touch layer goes with the interface camera that it is on, which a frog dead for good takes along.
  const auto group = [] {
    // Looked up again on each call, because the panel may have gone with its camera and been made
    // anew since the last one.
    const auto panel = FindInScenes<zvTouchPanelManager>();
    return panel ? std::string(panel->currentGroupName()) : "no touch layer";
  };
  EXPECT_TRUE(group().starts_with("frog-")) << group();
  FrogInBed(0)->KillFrog(false);
  RunFrames(2);
  EXPECT_TRUE(group().starts_with("donefor-")) << group();
  // Beyond the 5 s from which Jump works; with the 10 s below it comes to 16 s, past the 15 s at
  // which the body is removed.
  RunSeconds(6);
  EXPECT_TRUE(group().starts_with("donefor-")) << "dead for good: " << group();
  RunSeconds(10);
  ASSERT_FALSE(FrogInBed(0)) << "the body is gone";
  EXPECT_TRUE(group().starts_with("donefor-")) << "Jump makes a new frog: " << group();
}

TEST_F(FrogStarter, AStarterWithoutATemplateOrABedGivesNothing) {
  starter->frogTemplate = nullptr;
  // Makes three entries for three players, so that both the missing template and the empty bed are
  // met.
  starter->beds.Add(nullptr);
  const auto first = Join(1);
  EXPECT_FALSE(FrogInBed(0));
  // Being served depends on having a bed, not on a frog having been made for it.
  EXPECT_TRUE(zvFrogStarter::Serves(first)) << "the bed stays the player's";
  Join(2);
  Join(3);
  EXPECT_EQ(Registry()->playerFrogs.Count(), 0);
}

}  // namespace
}  // namespace game
