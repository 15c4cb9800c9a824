/*
 * Plays visits to the town through simulated keys and pads, and checks which frog a player holds,
 * where it stands and what state it is in. SetUp enters the town and allows several players; most
 * tests then call JoinAndPick, which joins, browses the plinths and returns the player. The small
 * static readers take the frog's name, controller and position from its avatar, so a test can
 * compare them before and after an event. Tests that call Restart must enter the town, set the
 * multiplayer setting and join again, since they go on with a newly joined player.
 */
#include "engine/render/camera.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/avatar/selection/player_avatar_selection_system.h"
#include "game/avatar/selection/viewable_avatar_plinth.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_display.h"
#include "game/camera/camera_manager.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/players/player_spawn_set.h"
#include "game/players/respawn_location.h"
#include "game/save/save_system.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_manager.h"
#include "game/wraps/wraps_assembler.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// Players who come to the town and take their frogs from the plinths.
class FrogPeople : public Play {
 protected:
  void SetUp() override {
    Play::SetUp();
    EnterTown();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
  }

  // Looks a player up by its own number, not its place in the list, and answers null when nobody
  // has that number.
  static Ref<zvPlayer> PlayerNumber(int number) {
    for (const auto& player : zvPlayerManagement::GetPlayers()) {
      if (player->playerNum() == number) return player;
    }
    return nullptr;
  }

  // A missing avatar, or one without an entity, answers an empty string, so a comparison with a
  // frog's name fails in the test's own report.
  static std::string WhoIs(const Ref<zvAvatar>& avatar) {
    const auto entity = avatar ? avatar->avatarEntity() : nullptr;
    return entity ? entity->avatarid() : "";
  }

  // Unlike WhoIs, this does not check for a missing avatar, so assert hasAvatar() first. The same
  // holds for Where.
  static std::string Controller(const Ref<zvAvatar>& avatar) {
    return avatar->controllerManager()->activeControllerName;
  }

  static Vec3 Where(const Ref<zvAvatar>& avatar) { return avatar->controllerManager()->GetCorePosition(); }

  /// Level, where the player's camera looks.
  static Vec3 CameraForward(const Ref<zvPlayer>& player) {
    const Vec3 forward = zvCameraManager::GetAvailableCameraComponentToPlayer(player)->Owner()->Forward();
    // Dropping the height and rescaling to length 1 makes a multiple of this a distance along the
    // ground: 4.f times it is four metres ahead, however far the camera tilts down.
    return Normalized(Vec3(forward.x, 0, forward.z));
  }

  /// Joins at the keys and picks the plinth that many steps to the right.
  Ref<zvPlayer> JoinAndPick(int stepsRight) {
    Press(Key::Space);
    RunSeconds(1);
    // With nobody else playing, browsing starts at the green frog, so 0 steps picks frog_green and
    // 1 step frog_blue.
    for (int step = 0; step < stepsRight; ++step) Press(Key::RightArrow);
    RunSeconds(0.5);
    Press(Key::Space);
    RunSeconds(1);
    // Takes the last player in the list as the one who just joined, and answers null if the join
    // failed. Callers therefore test the player before its avatar.
    return zvPlayerManagement::GetPlayers().IsEmpty() ? nullptr : zvPlayerManagement::GetPlayers().Last();
  }
};

TEST_F(FrogPeople, APlayerPicksAFrogOnThePlinths) {
  Press(Key::Space);
  RunSeconds(1);
  const Ref<zvPlayer> player = PlayerNumber(1);
  ASSERT_TRUE(player);
  EXPECT_FALSE(player->hasAvatar()) << "it browses first";
  EXPECT_TRUE(player->inSelection);
  Picture("plinths_green");

  Press(Key::RightArrow);
  RunSeconds(1);
  Picture("plinths_blue");
  Press(Key::Space);
  RunSeconds(1);
  ASSERT_TRUE(player->hasAvatar());
  EXPECT_EQ(WhoIs(player->avatar), "frog_blue");
  EXPECT_EQ(Controller(player->avatar), "walking_controller");
  EXPECT_FALSE(player->inSelection);
  Hold(Key::W, 1.5);
  Picture("blue_frog_walks");
}

TEST_F(FrogPeople, FrogDies) {
  const Ref<zvPlayer> player = JoinAndPick(0);
  ASSERT_TRUE(player && player->hasAvatar());
  const Ref<zvAvatar> frog = player->avatar;
  // A patch of deadly ground a few steps ahead, where the camera looks.
  const Vec3 ahead = Where(frog) + 4.f * CameraForward(player);
  Spawn(fmt::format(R"({{"template": "zones/death_volume", "position": [{}, 0, {}]}})", ahead.x, ahead.z));
  // Kept for the failure message, which then shows whether the frog walked at all or missed the
  // patch.
  const Vec3 before = Where(frog);
  Hold(Key::W, 3);
  ASSERT_EQ(Controller(frog), "death_controller")
      << "it died on the red patch, from " << fmt::format("{} to {}", before, Where(frog));
  RunSeconds(1);
  EXPECT_TRUE(zvUICameraManager::PlayerUICamera(player)->IsRenderingLayer("wasted"));
  Picture("frog_dies");

  RunSeconds(3);
  Press(Key::Space);  // skips the rest of the wasted screen
  RunSeconds(4);
  EXPECT_FALSE(player->hasAvatar()) << "it gave up the dead frog";
  EXPECT_TRUE(Sees("Jump To Join\n1-2 Players"));
  Picture("frog_dies_join");

  const Ref<zvPlayer> again = JoinAndPick(0);
  ASSERT_TRUE(again && again->hasAvatar()) << "the same frog can be picked again";
  EXPECT_EQ(WhoIs(again->avatar), "frog_green");
  // Full health shows that the death was not carried over to the frog when it was picked again.
  EXPECT_EQ(again->avatar->avatarEntity()->health(), 100);
  EXPECT_EQ(Controller(again->avatar), "walking_controller");
  // It comes back where the town marks the first player's spawn and the place to come back to.
  const auto mark = Find("green frog's home")->Find("comes back here");
  ASSERT_TRUE(mark);
  EXPECT_LT(Distance(Where(again->avatar), mark->Position()), 1) << "back at its home, not on the red patch";
  const auto respawn = zvPlayerManagement::GetNearestRespawnLocation(Where(again->avatar));
  // Both lookups, the nearest respawn location and the first player's spawn position, have to lead
  // to this one marker object.
  EXPECT_TRUE(respawn && respawn->Owner() == mark);
  const auto spawn = zvPlayerManagement::GetPlayerSpawnPosition(again->playerNum(), "default");
  EXPECT_TRUE(spawn && spawn->Owner() == mark);
  Picture("frog_lives_again");
}

TEST_F(FrogPeople, BladesHurtAFrogOnceInTheirRepeatTime) {
  const Ref<zvPlayer> player = JoinAndPick(0);
  ASSERT_TRUE(player && player->hasAvatar());
  const Ref<zvAvatar> frog = player->avatar;
  const Vec3 ahead = Where(frog) + 3.f * CameraForward(player);
  Spawn(fmt::format(R"({{"position": [{}, 1, {}], "layer": "FrogInteraction", "components": {{
      "BoxCollider": {{"size": [3, 2, 3], "isTrigger": true}}, "zvTriggerAvatarDetection": {{}},
      "zvInflictDamage": {{"damageValue": 30}}}}}})",
                    ahead.x, ahead.z));
  RunFrames(2);
  Hold(Key::W, 2);
  // One hit of 30 takes 100 down to 70. A second hit during the two seconds of walking would leave
  // 40 and fail here.
  EXPECT_EQ(frog->avatarEntity()->health(), 70) << "hurt once on the way in";
  EXPECT_NE(Controller(frog), "death_controller");
}

TEST_F(FrogPeople, FrogIsRemembered) {
  const Ref<zvPlayer> player = JoinAndPick(0);
  ASSERT_TRUE(player && player->hasAvatar());
  Hold(Key::W, 2);
  Hold(Key::D, 1);
  RunSeconds(1);
  const Vec3 left = Where(player->avatar);
  const List<std::string> clothes = player->avatar->WRAPSAssembler()->GetCurrentClothes();
  // Makes the later position check meaningful: a frog over 2 metres from home here and within 0.5
  // of this spot after the restart cannot simply have been put back at its home.
  ASSERT_GT(Distance(left, Vec3(0, 0, -8)), 2) << "it walked away from home";
  Picture("frog_left");

  Restart();
  EnterTown();
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
  RunFrames(2);
  const Ref<zvPlayer> back = JoinAndPick(0);
  ASSERT_TRUE(back && back->hasAvatar());
  EXPECT_EQ(WhoIs(back->avatar), "frog_green");
  EXPECT_LT(Distance(Where(back->avatar), left), 0.5f) << "it stands where it was saved";
  EXPECT_EQ(back->avatar->WRAPSAssembler()->GetCurrentClothes(), clothes);
  Picture("frog_remembered");
}

TEST_F(FrogPeople, TheBoothsHatIsStillWornWhenTheGameIsClosedAndStartedAgain) {
  const Vec3 booth = Find("hat booth")->Position();
  // Before the booth's open front, which faces down the street.
  Find("green frog's home")->SetPose(booth + Vec3(0, 0.05f, -2.5f), kIdentity);
  // Joining has to come after the home is moved, because the frog appears there, here 2.5 metres
  // in front of the booth.
  const Ref<zvPlayer> player = JoinAndPick(0);
  ASSERT_TRUE(player && player->hasAvatar());
  const auto wearsTheHat = [](const Ref<zvPlayer>& someone) {
    return someone->avatar->WRAPSAssembler()->HasItem("party_hat");
  };
  // Without this, a frog that already came with the hat would pass the check after the booth.
  ASSERT_FALSE(wearsTheHat(player));
  Hold(Key::W, 1.2);
  RunSeconds(0.5);
  ASSERT_TRUE(wearsTheHat(player)) << "the booth puts its hat on the frog that walks in";
  Hold(Key::S, 1.2);
  RunSeconds(1);
  // Multiplying by (1, 0, 1) drops the height, so this is distance along the ground. The frog must
  // be saved away from the booth, or the booth could put the hat on it again after the restart and
  // hide a hat that was not remembered.
  ASSERT_GT(Distance(Where(player->avatar) * Vec3(1, 0, 1), booth * Vec3(1, 0, 1)), 1.5f) << "out of the booth";
  Picture("frog_wears_the_booths_hat");

  Restart();
  EnterTown();
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
  RunFrames(2);
  const Ref<zvPlayer> back = JoinAndPick(0);
  ASSERT_TRUE(back && back->hasAvatar());
  EXPECT_EQ(WhoIs(back->avatar), "frog_green");
  EXPECT_GT(Distance(Where(back->avatar) * Vec3(1, 0, 1), booth * Vec3(1, 0, 1)), 1.5f) << "outside the booth";
  EXPECT_TRUE(wearsTheHat(back)) << "the same frog still wears the hat";
  Picture("frog_wears_the_hat_after_a_restart");
}

/// The parts of the screen that show the world.
List<Rect> Views() {
  // Cameras without a zvCameraDisplay are left out. The views keep the order of Camera::All(),
  // which TwoFrogs relies on when it expects the left half first.
  List<Rect> views;
  for (const auto& camera : Camera::All()) {
    if (camera->Get<zvCameraDisplay>()) views.Add(camera->viewport);
  }
  return views;
}

TEST_F(FrogPeople, TwoFrogs) {
  // Optional, so that a pad can be replaced in its slot halfway through the test.
  std::optional<TestPad> pads[2];
  for (auto& pad : pads) {
    pad.emplace();
    Press(*pad, Control::Action1);
  }
  RunSeconds(1);
  const auto players = zvPlayerManagement::GetPlayers();
  ASSERT_EQ(players.Count(), 2);
  Picture("two_frogs_browse");
  for (auto& pad : pads) Press(*pad, Control::Action1);
  RunSeconds(1);
  ASSERT_TRUE(players[0]->hasAvatar() && players[1]->hasAvatar());
  EXPECT_EQ(WhoIs(players[0]->avatar), "frog_green") << "the first to join looks at the first plinth";
  EXPECT_EQ(WhoIs(players[1]->avatar), "frog_blue");
  // Position, then size, as fractions of the screen: two views of half the width and the full
  // height, side by side.
  EXPECT_EQ(Views(), (List<Rect>{{0, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}}));
  Picture("two_frogs");

  const Ref<zvAvatar> blue = players[1]->avatar;
  pads[1]->Unplug();
  RunSeconds(1);
  ASSERT_EQ(zvPlayerManagement::GetPlayers().Count(), 2) << "the slot stays";
  EXPECT_EQ(players[1]->avatar, blue) << "and so does its frog";
  EXPECT_EQ(WhoIs(blue), "frog_blue");
  EXPECT_EQ(Controller(blue), "walking_controller");

  // Replaces the unplugged pad with one of another name, so the waiting slot is claimed by a
  // different device.
  pads[1].emplace("Another Pad");
  RunFrames(2);
  Press(*pads[1], Control::Action1);
  RunSeconds(1);
  // The press on the new pad must take over the waiting slot; a count of 3 would mean it had
  // joined as somebody new.
  EXPECT_EQ(zvPlayerManagement::GetPlayers().Count(), 2);
  EXPECT_EQ(players[1]->avatar, blue) << "the frog is given back";
  EXPECT_FALSE(players[1]->disconnected);
  const Vec3 start = Where(blue);
  pads[1]->PushLeftStick({0, 1});
  RunSeconds(1.5);
  pads[1]->PushLeftStick({0, 0});
  EXPECT_GT(Distance(Where(blue), start), 1) << "and the new pad walks it";
  Picture("two_frogs_again");
}

}  // namespace
}  // namespace game
