/*
 * Checks how people join, leave and rejoin a game, and how their devices turn into actions. It
 * also defines the two helpers that other player tests build on: one opens a world with just the
 * common managers, the other hands a player a puppet avatar. Input is simulated first and a frame
 * is run next, because actions are read as the state of the latest frame. The cases that count
 * slots rely on a limit of two players and on players being listed in the order they joined.
 */
#include "game/players/players_test.h"

#include "engine/input/input.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/scenes/scene_loading.h"
#include "game/players/button_controls.h"
#include "game/players/player_spawn_set.h"
#include "game/save/save_system.h"
#include "game/ui/ui_camera_layer.h"
#include "game/ui/ui_camera_manager.h"

namespace game {

ZV_DESCRIBE(PuppetAvatar, "") {}
ZV_DESCRIBE(PuppetController, "") {}

// The setting is stored before the managers are spawned, so that they start up under it. A failed
// ASSERT leaves only this helper, and the calling test would carry on.
void PlayersTest::OpenEmptyWorld(bool multiPlayer) {
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, multiPlayer);
  Spawn(R"({"template": "managers/common"})");
  ASSERT_TRUE(RunUntil([] { return !zvSceneLoading::IsLoading(); }));
}

// The avatar, the controller manager and the controller sit on one object, so a test can reach the
// controller through the avatar with Get. The active controller is assigned directly, without any
// switching between controllers.
Ref<PuppetAvatar> PlayersTest::GiveAvatar(const Ref<zvPlayer>& player) {
  const auto object = SceneObject::Create("puppet");
  const auto avatar = object->Add<PuppetAvatar>();
  object->Add<zvAvatarControllerManager>()->activeController = object->Add<PuppetController>();
  player->avatar = avatar;
  return avatar;
}

namespace {

TEST_F(PlayersTest, EachFactoryHearsOnlyItsOwnDevices) {
  const auto keys = zvPlayerActions::CreateWithKeyboardBindings();
  const auto pads = zvPlayerActions::CreateWithJoystickBindings();
  TestPad pad;
  // The key and the pad button go down in the same frame, so each set has the other's input
  // present and has to ignore it. Space drives both Jump and "fart" on the keyboard, and Action2
  // is Stand on the pad.
  KeyDown(Key::Space);
  pad.Down(Control::Action2);
  RunFrames(1);
  EXPECT_TRUE(keys->Jump.WasPressed() && keys->Find("fart")->WasPressed());
  EXPECT_FALSE(keys->Stand.IsHeld());
  EXPECT_TRUE(pads->Stand.WasPressed());
  EXPECT_FALSE(pads->Jump.IsHeld());
}

TEST_F(PlayersTest, MenusHearKeysButNotTheMouseAndOutliveASlotThatSharedTheirListener) {
  OpenEmptyWorld(false);
  zvPlayerManagement::CreateTouchControlPlayer();
  EXPECT_EQ(Players().First()->GetGUID(), "universal_controls");
  // The touch player goes by the universal identity, so purging it is the moment when a shared
  // listener could be lost. The W key below shows that the listener still works.
  Players().First()->Purge();
  EXPECT_TRUE(Players().IsEmpty());

  const auto universal = zvPlayerManagement::GetUniversalPlayer();
  KeyDown(Key::W);
  MouseDown();
  RunFrames(1);
  // Menu steps count downwards, so up is -1 in Y.
  EXPECT_EQ(universal->GetPlayerSelectionInput(), Vec2(0, -1));
  EXPECT_FALSE(universal->Actions->Shoot.IsHeld());
}

TEST_F(PlayersTest, AStickMakesOneMenuStepAlongItsStrongerAxis) {
  OpenEmptyWorld(false);
  const auto player = zvPlayerManagement::GetUniversalPlayer();
  TestPad pad;
  // The Y part is the stronger, 0.8 against 0.6, so X is dropped and the step is a whole one. A
  // stick pulled down is negative while a menu step down is positive, hence (0, 1).
  pad.PushLeftStick({0.6f, -0.8f});
  RunFrames(1);
  EXPECT_EQ(player->GetPlayerSelectionInput(), Vec2(0, 1));
  RunFrames(1);
  // The stick is still pushed, yet the second frame gives nothing: holding it does not repeat the
  // step.
  EXPECT_EQ(player->GetPlayerSelectionInput(), Vec2(0));
}

TEST_F(PlayersTest, InAFullGameEachNewPadTakesOverOneLostSlot) {
  OpenEmptyWorld(true);
  TestPad first, second;
  for (TestPad* pad : {&first, &second}) Press(*pad, Control::Action1);
  // Both slots get an avatar before the pads go.
  for (const auto& player : Players()) GiveAvatar(player);
  first.Unplug();
  second.Unplug();
  RunFrames(1);
  // Unplugging marks a player as disconnected but keeps the slot, so the game still counts as full
  // and a new pad cannot simply join.
  ASSERT_EQ(Players().Count(), 2);

  TestPad spare("Spare");
  Press(spare, Control::Action1);
  // The first lost slot in the list is taken over and the second stays lost, so one press must not
  // revive both.
  EXPECT_EQ(Players()[0]->deviceName(), "Spare");
  EXPECT_FALSE(Players()[0]->disconnected);
  EXPECT_TRUE(Players()[1]->disconnected);
}

TEST_F(PlayersTest, InAFullGameAPlayerWhoGaveUpRejoinsWithJump) {
  OpenEmptyWorld(true);
  TestPad pad;
  Press(pad, Control::Action1);
  Press(Key::Space);
  for (const auto& player : Players()) GiveAvatar(player);
  // The pad joined before the keyboard, so the first player is the one on the pad, and the same
  // pad is pressed again below.
  const auto leaver = Players().First();
  leaver->Respawn();
  // Giving up is queued, so a frame has to run before the avatar is gone.
  leaver->QueueAbandonAvatar();
  RunFrames(1);
  EXPECT_FALSE(leaver->hasAvatar());
  EXPECT_EQ(zvPlayerManagement::GetActivePlayerCount(), 1);
  // Someone who gave up is not listed as waiting for an avatar, which keeps them out of the game
  // until they ask to return. The same player object comes back after the press.
  EXPECT_TRUE(zvPlayerManagement::GetPlayersNoAvatar().IsEmpty());

  Press(pad, Control::Action1);
  EXPECT_EQ(zvPlayerManagement::GetPlayersNoAvatar(), List<Ref<zvPlayer>>{leaver});
}

TEST_F(PlayersTest, ThePointerIsCapturedOnlyWhileTheKeyboardPlayerHasAnAvatarAndNoMenu) {
  OpenEmptyWorld(true);
  Press(Key::Space);
  EXPECT_FALSE(Input::IsPointerCaptured());

  const auto player = Players().First();
  GiveAvatar(player);
  RunFrames(2);
  MoveMouseBy({20, 0});
  RunFrames(1);
  // Capture is shown by its effect here: a mouse movement to the right reaches the player's Look
  // action.
  EXPECT_GT(player->Actions->Look.X(), 0);

  WriteContent("templates/menu.json", R"({"components": {"zvUICameraLayer": {"requireInput": true}}})");
  const auto interface = zvUICameraManager::Instance();
  // A screen can be opened by name only once it is registered here, so this comes before
  // OpenSystemScreen. The layer asks for input, and that is what makes it count as a menu that
  // frees the pointer.
  interface->uiCameraLayerData->cameraLayerInfo.Add({"menu", Load<SceneObject>("menu")->Get<zvUICameraLayer>()});
  zvUICameraManager::OpenSystemScreen("menu");
  RunFrames(2);
  EXPECT_FALSE(Input::IsPointerCaptured());
}

TEST_F(PlayersTest, ASavedIdentityFindsItsPadAgain) {
  OpenEmptyWorld(true);
  TestPad first, second;
  // The second pad joins and the first stays idle, so a restore that just took the first free pad
  // would fail the device check.
  Press(second, Control::Action1);
  const auto device = Players().First()->Device;
  // The device and the identity are copied out before the purge, since the player list is empty
  // after it.
  const std::string guid = Players().First()->GetGUID();
  zvPlayerManagement::Instance()->PurgePlayers();

  EXPECT_FALSE(zvPlayerManagement::CreatePlayerFromGUID("a pad that is gone"));
  const auto restored = zvPlayerManagement::CreatePlayerFromGUID(guid);
  EXPECT_EQ(restored->Device, device);
  EXPECT_EQ(restored->playerNum(), 1);
}

TEST_F(PlayersTest, RangesAreStrictAndTheEarlierPlayerWinsATie) {
  OpenEmptyWorld(true);
  for (const float x : {3.0f, -3.0f}) {
    // The first player created stands at X 3 and the second at X -3, the same distance from the
    // origin.
    GiveAvatar(zvPlayerManagement::Instance()->CreatePlayer(nullptr))->Owner()->SetPosition({x, 0, 0});
  }
  // A distance of exactly 3 does not count as within 3, while a radius of 3.1 takes in both.
  EXPECT_FALSE(zvPlayerManagement::PlayersInRange(kZero, 3));
  EXPECT_EQ(zvPlayerManagement::GetPlayersInRange(kZero, 3.1f).Count(), 2);
  EXPECT_EQ(zvPlayerManagement::GetClosestPlayer(kZero), zvPlayerManagement::GetAvatarById(1));
  // From X -1 the distances are 4 and 2, so player 2 is nearer. At the origin both are 3 and the
  // lower number wins.
  EXPECT_EQ(zvPlayerManagement::GetClosestPlayer({-1, 0, 0}), zvPlayerManagement::GetAvatarById(2));
  // Two players fill the game, and a third request returns null.
  EXPECT_FALSE(zvPlayerManagement::Instance()->CreatePlayer(nullptr));
}

TEST_F(PlayersTest, SpawnPointsFallBackToTheDefaultSetAndItsFirstPoint) {
  OpenEmptyWorld(false);
  Spawn(R"({"components": {"zvPlayerSpawnSet": {"spawnPositions": ["./one", "./two"]}},
            "children": [{"name": "one", "components": {"zvPlayerSpawnPosition": {}}},
                         {"name": "two", "components": {"zvPlayerSpawnPosition": {}}}]})");
  // No set has the name asked for, so these lookups go through the fallback to the spawned set.
  const auto pointOf = [](int player) { return zvPlayerManagement::GetPlayerSpawnPosition(player, "unknown"); };
  EXPECT_EQ(pointOf(2)->Name(), "two");
  // The set has two points, so player 3 has none of its own and gets the first.
  EXPECT_EQ(pointOf(3)->Name(), "one");

  // Player 1 would get "one" by number, so "two" can only come from this override.
  zvPlayerManagement::SetPlayerNextSpawnPosition(1, pointOf(2));
  EXPECT_EQ(pointOf(1)->Name(), "two");
}

TEST_F(PlayersTest, TheOlderControlsNumberPlayersByDevice) {
  const auto controls = zvButtonControls::GetInstance();
  TestPad first, second;
  first.PushLeftStick({1, 0});
  second.PushLeftStick({-1, 0});
  second.Down(Control::LeftBumper);
  RunFrames(1);
  EXPECT_TRUE(controls->LeftBumperDown() && controls->LeftBumperDown(2));
  // Number 4 has no device, and asking for it gives false instead of failing.
  EXPECT_FALSE(controls->LeftBumperDown(1) || controls->LeftBumperDown(4));
  EXPECT_FLOAT_EQ(controls->GetAxis(1, zvPlayAxis::LS_X), 1);
  // Without a number the axis is the second pad's -1, not the sum of the two sticks, which would
  // be 0.
  EXPECT_FLOAT_EQ(controls->GetAxis(zvPlayAxis::LS_X), -1);
}

}  // namespace
}  // namespace game
