#include "engine/input/input_device.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/ui/ui_display.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// What one kind of hands presses to give up from the phone, to join and to pick the frog that it looks at.
struct Hands {
  std::function<void()> menu, right, down, submit;
};

/// Players who give up their frogs from the phone's stuck page and come back for them.
class GivingUp : public Play {
 protected:
  void EnterTown(bool multi) {
    Play::EnterTown();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, multi);
    RunFrames(2);
  }

  /// The phone's second icon is the stuck page, and its third row gives up.
  void GiveUp(const Hands& hands) {
    hands.menu();
    RunSeconds(0.4);
    hands.right();
    hands.submit();
    RunSeconds(0.4);
    ASSERT_TRUE(WaitForText("Pick a way out"));
    hands.down();
    hands.down();
    hands.submit();
  }

  Hands Keys() {
    return {[this] { Press(Key::Escape); }, [this] { Press(Key::RightArrow); }, [this] { Press(Key::DownArrow); },
            [this] { Press(Key::Return); }};
  }

  Hands PadHands(TestPad& pad) {
    return {[this, &pad] { Press(pad, Control::Start); }, [this, &pad] { Press(pad, Control::DPadRight); },
            [this, &pad] { Press(pad, Control::DPadDown); }, [this, &pad] { Press(pad, Control::Action1); }};
  }

  /// The frogs in the world that stand for that character.
  static int FrogsOf(std::string_view avatarId) {
    int count = 0;
    for (const auto& avatar : FindAllInScenes<zvAvatar>()) {
      count += avatar->avatarEntity() && avatar->avatarEntity()->avatarid() == avatarId;
    }
    return count;
  }

  /// How much of the middle of the picture, where a plinth's frog stands, shows green skin.
  static float ShareOfSkin(const Picture& picture) {
    int skin = 0;
    int all = 0;
    for (int y = picture.pixels.height / 5; y < picture.pixels.height * 4 / 5; ++y) {
      for (int x = picture.pixels.width / 3; x < picture.pixels.width * 2 / 3; ++x, ++all) {
        const Color seen = picture.pixels.Pixel(x, y);
        skin += seen.g > 0.4f && seen.g > 1.4f * seen.r && seen.g > 1.4f * seen.b;
      }
    }
    return static_cast<float>(skin) / static_cast<float>(all);
  }
};

using Players = List<Ref<zvPlayer>>;

TEST_F(GivingUp, TheFrogGivenUpStandsWholeOnItsPlinthAndIsOneFrogAfterARestart) {
  constexpr float kLeastSkin = 0.02f;  // Its head, arms and legs; a frog without its body shows none.
  const Ref<zvAvatar> frog = PickTheGreenFrogByKeys({0, 1, -6}, kIdentity);
  ASSERT_TRUE(frog);
  const std::string who = frog->avatarEntity()->avatarid();
  RunSeconds(1);
  GiveUp(Keys());
  ASSERT_TRUE(WaitForText("Jump To Join", 20));
  Picture("given_up_join");

  Press(Key::Space);  // Back to the plinths, on the first, where the green frog stands again.
  RunSeconds(1.5);
  const Picture plinth("given_up_plinth");
  EXPECT_GT(ShareOfSkin(plinth), kLeastSkin) << "the whole frog stands on the plinth";
  Press(Key::Space);
  RunSeconds(1);
  const Players players = zvPlayerManagement::GetPlayers();
  ASSERT_EQ(players.Count(), 1);
  EXPECT_EQ(players[0]->avatar, frog) << "the frog given up is the one picked again";
  EXPECT_EQ(FrogsOf(who), 1);
  Hold(Key::W, 1.5);
  Picture("given_up_picked");

  Restart();
  EnterTown(true);
  Press(Key::Space);
  RunSeconds(1);
  Press(Key::Space);
  RunSeconds(1);
  ASSERT_TRUE(zvPlayerManagement::GetPlayers().Count() == 1 && zvPlayerManagement::GetPlayers()[0]->hasAvatar());
  EXPECT_EQ(FrogsOf(who), 1) << "the world holds the frog once";
}

TEST_F(GivingUp, OnTheTouchScreenATapBringsBackThePlayerWhoGaveUpWhicheverHandsItPlaysWith) {
  constexpr Vec2 kPhoneButton{1190, 648};
  EnterTown(false);
  std::optional<TestPad> pads[2];
  for (auto& pad : pads) pad.emplace();
  RunSeconds(1.5);
  Tap({400, 200});
  RunSeconds(1);
  TapText("Choose");
  RunSeconds(1);
  const Players players = zvPlayerManagement::GetPlayers();
  ASSERT_EQ(players.Count(), 1);
  const Ref<zvPlayer> player = players[0];
  ASSERT_TRUE(player->hasAvatar());

  struct Way {
    const char* name;
    std::function<void()> giveUp, pick;
    bool replugs;  ///< Both pads come out and go in again before the player gives up.
  };
  const Way ways[] = {{"keys", [this] { GiveUp(Keys()); }, [this] { Press(Key::Space); }, false},
                      {"pad", [&] { GiveUp(PadHands(*pads[0])); }, [&] { Press(*pads[0], Control::Action1); }, true},
                      {"fingers",
                       [this] {
                         Tap(kPhoneButton);
                         RunSeconds(0.5);
                         TapText("Stuck");
                         RunSeconds(0.5);
                         TapText("Give up");
                       },
                       [this] { TapText("Choose"); }, true}};
  for (const Way& way : ways) {
    if (way.replugs) {
      for (auto& pad : pads) pad->Unplug();
      RunSeconds(0.5);
      for (auto& pad : pads) pad.emplace();
      RunSeconds(0.5);
    }
    way.giveUp();
    ASSERT_TRUE(WaitForText("Tap To Play", 20)) << way.name;
    RunSeconds(1);  // A tap as the invitation appears is not yet an answer to it.
    Tap({400, 200});
    RunSeconds(1);
    EXPECT_FALSE(Sees("Tap To Play")) << way.name;
    way.pick();
    RunSeconds(1);
    EXPECT_EQ(zvPlayerManagement::GetPlayers(), players) << way.name << ": the one who gave up plays on";
    EXPECT_TRUE(player->hasAvatar()) << way.name;
    EXPECT_FALSE(player->abandoned) << way.name;
  }
}

TEST_F(GivingUp, TwoPadPlayersGetTheirFrogsBackWhenTheirPadsComeAndGoAndWhenTheyGiveUp) {
  constexpr const char* kNames[] = {"Pad One", "Pad Two"};
  EnterTown(true);
  std::optional<TestPad> pads[2];
  for (int index : {0, 1}) {
    pads[index].emplace(kNames[index]);
    Press(*pads[index], Control::Action1);
    RunSeconds(0.5);
  }
  for (auto& pad : pads) Press(*pad, Control::Action1);  // Each takes the frog on the plinth that it looks at.
  RunSeconds(1);
  const Players players = zvPlayerManagement::GetPlayers();
  ASSERT_EQ(players.Count(), 2);
  ASSERT_TRUE(players[0]->hasAvatar() && players[1]->hasAvatar());
  const Ref<zvAvatar> frogs[] = {players[0]->avatar, players[1]->avatar};
  const auto where = [](const Ref<zvAvatar>& frog) { return frog->controllerManager()->GetCorePosition(); };

  /// The player at that pad has its own frog and walks it.
  const auto playsOn = [&](int index, std::string_view when) {
    const Ref<zvPlayer>& player = players[index];
    EXPECT_FALSE(player->disconnected) << when;
    EXPECT_EQ(player->avatar, frogs[index]) << when;
    ASSERT_TRUE(player->Device) << when;
    EXPECT_EQ(player->Device->Name(), kNames[index]) << when;
    // The join press is a jump too, into a tumble: the frog is got up first.
    RunSeconds(1);
    if (frogs[index]->isLimp()) Press(*pads[index], Control::Action2);
    ASSERT_TRUE(RunUntil([&] { return !frogs[index]->isLimp(); }, 5)) << when;
    const Vec3 start = where(frogs[index]);
    pads[index]->PushLeftStick({0, 1});
    RunSeconds(1.5);
    pads[index]->PushLeftStick({0, 0});
    RunSeconds(0.5);
    EXPECT_GT(Distance(where(frogs[index]), start), 1) << when << ": the pad walks the frog";
  };
  const auto plugBack = [&](int index) {
    pads[index].emplace(kNames[index]);
    RunFrames(2);
    Press(*pads[index], Control::Action1);
    RunSeconds(0.5);
  };

  for (int index : {0, 1}) {
    for (const bool phone : {false, true}) {
      const std::string when = fmt::format("pad {}{}", index + 1, phone ? " with the phone open" : "");
      if (phone) {
        Press(*pads[index], Control::Start);
        RunSeconds(0.4);
        ASSERT_TRUE(zvUIDisplay::IsPhoneOpen(players[index])) << when;
      }
      pads[index]->Unplug();
      RunSeconds(0.5);
      EXPECT_TRUE(players[index]->disconnected) << when;
      EXPECT_FALSE(players[1 - index]->disconnected) << when;
      plugBack(index);
      if (phone) {
        Press(*pads[index], Control::Start);
        RunSeconds(0.4);
        EXPECT_FALSE(zvUIDisplay::IsPhoneOpen(players[index])) << when << ": the pad plugged back puts the phone away";
      }
      playsOn(index, when);
      playsOn(1 - index, when + ", the other player");
    }
  }

  // Both pads go and come back, then each player gives up and picks its frog again, from the plinth that it left.
  for (auto& pad : pads) pad->Unplug();
  RunSeconds(0.5);
  for (int index : {0, 1}) plugBack(index);
  for (int index : {0, 1}) {
    const std::string when = fmt::format("pad {} after giving up", index + 1);
    GiveUp(PadHands(*pads[index]));
    ASSERT_TRUE(RunUntil([&] { return !players[index]->hasAvatar(); }, 20)) << when;
    Press(*pads[index], Control::Action1);
    RunSeconds(1);
    for (int step = 0; step < index; ++step) Press(*pads[index], Control::DPadRight);
    RunSeconds(0.5);
    Press(*pads[index], Control::Action1);
    RunSeconds(1);
    EXPECT_EQ(zvPlayerManagement::GetPlayers(), players) << when;
    playsOn(index, when);
  }
}

}  // namespace
}  // namespace game
