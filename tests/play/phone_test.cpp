#include <gmock/gmock.h>

#include "engine/app/application.h"
#include "engine/canvas/rectangle.h"
#include "engine/storage/file.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/phone/notification_center.h"
#include "game/phone/os_notification.h"
#include "game/phone/page_renderer.h"
#include "game/phone/v_os.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "game/ui/ui_camera.h"
#include "game/ui/ui_camera_layer.h"
#include "game/ui/ui_camera_manager.h"
#include "game/ui/ui_display.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

/// What one kind of hands presses for each thing that the phone asks.
struct Hands {
  std::function<void()> menu, up, down, left, right, submit, cancel;
};

/// A player who has joined the town, with a frog standing in it.
class PhoneTest : public Play {
 protected:
  void JoinTown(bool multi) {
    EnterTown();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, multi);
    RunFrames(2);
  }

  /// Enters the town with two allowed, then joins by Space and takes the frog on the first plinth.
  void JoinAndPickByKeys() {
    JoinTown(true);
    Press(Key::Space);
    RunSeconds(1);
    Press(Key::Space);
    RunSeconds(1);
  }

  static bool PhoneOpen(const Ref<zvPlayer>& player) { return zvUIDisplay::IsPhoneOpen(player); }

  static Ref<zvvOS> PhoneOf(const Ref<zvPlayer>& player) {
    const auto layer = zvUICameraManager::PlayerUICamera(player)->GetUILayer("phone");
    return layer ? layer->Get<zvvOS>() : nullptr;
  }

  static Ref<zvOSWebPagePageRenderer> Page(const Ref<zvPlayer>& player, std::string_view app) {
    const auto phone = PhoneOf(player);
    if (!phone || !phone->activeApplications) return nullptr;
    for (const auto& profile : *phone->activeApplications) {
      if (profile->id == app) return profile->appObject->Get<zvOSWebPagePageRenderer>();
    }
    return nullptr;
  }

  void Settle() { RunSeconds(0.4); }
  /// Up at most this many times from the dock reaches the page's top row, where Up stays.
  static constexpr int kRowsAboveTheDock = 4;

  void WalkAway() {
    KeyDown(Key::W);
    RunSeconds(2);
    KeyUp(Key::W);
    RunSeconds(0.5);
  }

  /// Opens each page of the main menu's first rows in turn and looks at it.
  void PlayThePhone(const Ref<zvPlayer>& player, const Hands& hands, std::string_view name) {
    hands.menu();
    Settle();
    ASSERT_TRUE(PhoneOpen(player));
    const float time = Clock::Now();
    RunSeconds(0.5);
    EXPECT_GT(Clock::Now(), time + 0.4f) << "the world runs on under the phone";
    EXPECT_TRUE(WaitForText("Travel"));
    Picture(fmt::format("phone_home_{}", name));

    hands.menu();
    Settle();
    EXPECT_FALSE(PhoneOpen(player)) << "one press closes it, and does not open it again";
    hands.menu();
    Settle();
    ASSERT_TRUE(PhoneOpen(player));

    // The highlight starts on the dock's first icon, the main menu.
    hands.submit();
    Settle();
    ASSERT_TRUE(WaitForText("Back to the game"));
    Picture(fmt::format("phone_menu_{}", name));
    const auto menu = Page(player, "mainmenu");
    ASSERT_TRUE(menu);
    const float top = menu->pageHolder->AnchoredPosition().y;
    for (int row = 0; row < 9; ++row) {
      hands.down();
      RunSeconds(0.1);
    }
    RunSeconds(0.3);
    EXPECT_EQ(menu->currentSelection, 9);
    EXPECT_GT(menu->pageHolder->AnchoredPosition().y, top + 100) << "the long page scrolls to its last row";
    EXPECT_TRUE(Sees("Leave the town"));
    Picture(fmt::format("phone_menu_end_{}", name));

    hands.cancel();
    Settle();
    EXPECT_FALSE(Sees("Leave the town")) << "Cancel goes back to the home page";
    EXPECT_TRUE(Sees("Travel"));
    EXPECT_TRUE(PhoneOpen(player));
    hands.cancel();
    Settle();
    EXPECT_FALSE(PhoneOpen(player)) << "Cancel on the home page closes the phone";
  }

  /// Opens the main menu, goes to its top (it keeps its row between openings), then down to the pad's page.
  static std::vector<std::function<void()>> PadControlsFromTheMenu(const Hands& hands) {
    std::vector<std::function<void()>> steps{hands.submit};
    steps.insert(steps.end(), 9, hands.up);
    steps.insert(steps.end(), 7, hands.down);
    return steps;
  }

  Hands Keys() {
    return {[this] { Press(Key::Escape); },    [this] { Press(Key::UpArrow); },    [this] { Press(Key::DownArrow); },
            [this] { Press(Key::LeftArrow); }, [this] { Press(Key::RightArrow); }, [this] { Press(Key::Return); },
            [this] { Press(Key::C); }};
  }

  Hands PadHands(TestPad& pad) {
    return {[this, &pad] { Press(pad, Control::Start); },     [this, &pad] { Press(pad, Control::DPadUp); },
            [this, &pad] { Press(pad, Control::DPadDown); },  [this, &pad] { Press(pad, Control::DPadLeft); },
            [this, &pad] { Press(pad, Control::DPadRight); }, [this, &pad] { Press(pad, Control::Action1); },
            [this, &pad] { Press(pad, Control::Action2); }};
  }
};

TEST_F(PhoneTest, Phone) {
  JoinAndPickByKeys();
  const auto players = zvPlayerManagement::Instance()->players;
  ASSERT_EQ(players.Count(), 1);
  const auto player = players[0];
  ASSERT_TRUE(player->hasAvatar());
  const auto frog = player->avatar;
  const Vec3 spawn = frog->controllerManager()->GetCorePosition();
  const Hands keys = Keys();
  PlayThePhone(player, keys, "keys");

  // The mouse, free while the phone is open, selects the row that it moves onto.
  keys.menu();
  Settle();
  keys.submit();
  ASSERT_TRUE(WaitForText("Back to the game"));
  MoveMouseTo(FindText("Respawn")->pixels.Center());
  RunFrames(2);
  EXPECT_EQ(Page(player, "mainmenu")->currentSelection, 1);
  keys.menu();
  Settle();

  // Respawning from the stuck page puts the frog back.
  WalkAway();
  const Vec3 moved = frog->controllerManager()->GetCorePosition();
  ASSERT_GT(Distance(moved, spawn), 1) << "the frog walked away from its spawn";
  keys.menu();
  Settle();
  keys.right();  // The dock's second icon.
  keys.submit();
  Settle();
  ASSERT_TRUE(WaitForText("Pick a way out"));
  Picture("phone_stuck");
  keys.down();
  keys.submit();
  RunSeconds(1);
  EXPECT_FALSE(PhoneOpen(player)) << "respawning puts the phone away";
  EXPECT_GT(Distance(frog->controllerManager()->GetCorePosition(), moved), 1) << "the frog is back at its spawn";
  RunSeconds(2);  // The frog gets its bearings before it answers the Menu button again.

  // Opened again, the page starts on its first row, so the same Down and Return respawn once more: they do not reach
  // "Give up", the row below the one pressed last time.
  WalkAway();
  const Vec3 movedAgain = frog->controllerManager()->GetCorePosition();
  keys.menu();
  Settle();
  keys.right();
  keys.submit();
  Settle();
  ASSERT_TRUE(WaitForText("Pick a way out"));
  keys.down();
  keys.submit();
  RunSeconds(1);
  EXPECT_FALSE(Sees("WASTED"));
  EXPECT_GT(Distance(frog->controllerManager()->GetCorePosition(), movedAgain), 1) << "respawned, not given up";
  RunSeconds(2);

  // An unknown application shows the 404 alert, and Cancel closes it.
  keys.menu();
  Settle();
  PhoneOf(player)->LaunchApplication("no_such_application");
  Settle();
  EXPECT_TRUE(WaitForText("That application is not on this phone."));
  Picture("phone_404");
  keys.cancel();
  Settle();
  EXPECT_FALSE(Sees("That application is not on this phone."));
  EXPECT_TRUE(PhoneOpen(player)) << "Cancel closed the alert, not the phone";
  keys.menu();
  Settle();

  // Two pending messages are shown one per opening, over the application that the opener asked for.
  const auto centre = zvOSNotificationCenter::GetInstance();
  centre->SetMessagePending({.id = "welcome"}, player->identity);
  centre->SetMessagePending({.id = "stuck_tip"}, player->identity);
  keys.menu();
  Settle();
  EXPECT_TRUE(WaitForText("Welcome to town"));
  EXPECT_FALSE(Sees("Stuck?"));
  Picture("phone_alert");
  keys.submit();  // The alert's own button.
  Settle();
  EXPECT_FALSE(Sees("Welcome to town"));
  keys.menu();
  Settle();
  keys.menu();
  Settle();
  EXPECT_TRUE(WaitForText("Stuck?"));
  EXPECT_FALSE(Sees("Welcome to town"));
  keys.cancel();
  Settle();
  keys.menu();
  Settle();

  // The other pages, each reached from the home page as a player would. The inbox lists what the player was sent.
  centre->TriggerNotification("welcome", player->identity);
  using Steps = std::vector<std::function<void()>>;
  struct Visit {
    const char* name;
    Steps steps;  ///< From the dock's first icon.
    const char* text;
  };
  // The page above the dock fills from its top row, so its first two rows hold still as applications are added.
  const auto fromTheTop = [&](std::initializer_list<std::function<void()>> then) {
    Steps steps(kRowsAboveTheDock, keys.up);
    steps.insert(steps.end(), then);
    return steps;
  };
  const Visit visits[] = {{"travel", {keys.right, keys.right}, "Voveriz Shire"},
                          {"inbox", fromTheTop({}), "Welcome to town"},
                          {"tips", fromTheTop({keys.right}), "What to do next"},
                          {"controls_keyboard", fromTheTop({keys.right, keys.right}), "Keyboard and mouse"},
                          {"settings", fromTheTop({keys.down}), "Two thirds resolution"},
                          {"controls_controller", PadControlsFromTheMenu(keys), "Game pad"},
                          {"leave", fromTheTop({keys.down, keys.right}), "Title screen"},
                          {"vozaroza", {keys.up}, "Collect Reward"},
                          {"challenges", {keys.up, keys.right, keys.right}, "Pick a zone to show its start"}};
  for (const Visit& visit : visits) {
    keys.menu();
    Settle();
    for (const auto& step : visit.steps) {
      step();
      RunSeconds(0.35);  // Past the calm that follows each page's freeze.
    }
    keys.submit();
    Settle();
    EXPECT_TRUE(WaitForText(visit.text)) << visit.name;
    Picture(fmt::format("phone_{}", visit.name));
    keys.menu();
    Settle();
  }

  // Travel to the town that the frog is in respawns it.
  WalkAway();
  const Vec3 walked = frog->controllerManager()->GetCorePosition();
  keys.menu();
  Settle();
  keys.right();
  keys.right();
  keys.submit();
  Settle();
  keys.submit();  // The town it is in comes first on the list.
  RunSeconds(1);
  EXPECT_FALSE(PhoneOpen(player)) << "travelling to the town the frog is in respawns it there";
  EXPECT_GT(Distance(frog->controllerManager()->GetCorePosition(), walked), 1);
  RunSeconds(2);

  // Leaving reaches the title screen.
  keys.menu();
  Settle();
  for (const auto& step : fromTheTop({keys.down, keys.right})) {
    step();
    RunSeconds(0.35);
  }
  keys.submit();
  Settle();
  keys.submit();
  RunSeconds(3);
  EXPECT_EQ(zvSceneNavigator::ActiveSceneName(), "ZQ_Title_Screen");
}

TEST_F(PhoneTest, TheLeavePageLeadsToTheMainMenuWhoseLastPageQuits) {
  JoinAndPickByKeys();
  const Hands keys = Keys();
  keys.menu();
  Settle();
  for (int row = 0; row < kRowsAboveTheDock; ++row) {  // To the top row,
    keys.up();
    RunSeconds(0.35);
  }
  keys.down();  // then down to the second, whose middle icon leaves.
  RunSeconds(0.35);
  keys.right();
  RunSeconds(0.35);
  keys.submit();
  Settle();
  ASSERT_TRUE(WaitForText("Main menu"));
  keys.down();
  keys.submit();
  WaitUntilLoaded();
  EXPECT_EQ(zvSceneNavigator::ActiveSceneName(), "V2_MainMenu");
  ASSERT_TRUE(WaitForText("QUIT"));
  ClickText("QUIT");
  ASSERT_TRUE(WaitForText("QUIT THE GAME"));
  Picture("main_menu_quit");
  EXPECT_FALSE(Application::Get().IsQuitting());
  Press(Key::Return);
  EXPECT_TRUE(Application::Get().IsQuitting()) << "as closing the window does";
}

TEST_F(PhoneTest, TheLogTellsOfPagesWithoutCopyingThem) {
  JoinAndPickByKeys();
  const Hands keys = Keys();
  keys.menu();
  Settle();
  keys.menu();
  Settle();

  const std::string log = ReadFile(Application::Get().DataFolder() / "voveriz.log").bytes;
  EXPECT_THAT(log, testing::HasSubstr("LAunch "));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("\"renderer\"")));
  EXPECT_THAT(log, testing::HasSubstr("error   Close phone "));
}

TEST_F(PhoneTest, PhoneByPad) {
  JoinTown(true);
  TestPad pad;
  Press(pad, Control::Action1);  // Join, then take the frog on the first plinth.
  RunSeconds(1);
  Press(pad, Control::Action1);
  RunSeconds(1);
  const auto players = zvPlayerManagement::Instance()->players;
  ASSERT_EQ(players.Count(), 1);
  ASSERT_TRUE(players[0]->hasAvatar());
  PlayThePhone(players[0], PadHands(pad), "pad");
}

TEST_F(PhoneTest, PhoneByTouch) {
  constexpr Vec2 kPhoneButton{1190, 648};  // The on-screen phone button, at the top right.
  JoinTown(false);
  RunSeconds(1);
  Tap({400, 200});
  RunSeconds(1);
  TapText("Choose");
  RunSeconds(1);
  const auto players = zvPlayerManagement::Instance()->players;
  ASSERT_EQ(players.Count(), 1);
  const auto player = players[0];
  ASSERT_TRUE(player->hasAvatar());
  Picture("phone_touch_controls");
  Tap(kPhoneButton);
  Settle();
  ASSERT_TRUE(PhoneOpen(player));
  TapText("Menu");
  Settle();
  ASSERT_TRUE(WaitForText("Back to the game"));
  TapText("Tips");
  Settle();
  EXPECT_TRUE(WaitForText("What to do next"));
  Picture("phone_touch_tips");
  Tap(kPhoneButton);
  Settle();
  EXPECT_FALSE(PhoneOpen(player)) << "the phone's own button puts it away";
  Tap(kPhoneButton);
  Settle();
  TapText("Menu");
  Settle();
  TapText("Back to the game");
  Settle();
  EXPECT_FALSE(PhoneOpen(player));
}

TEST_F(PhoneTest, PhoneInSplitScreen) {
  JoinTown(true);
  TestPad pads[2];
  for (TestPad& pad : pads) {
    Press(pad, Control::Action1);
    RunSeconds(0.5);
  }
  const auto players = zvPlayerManagement::Instance()->players;
  ASSERT_EQ(players.Count(), 2);
  for (TestPad& pad : pads) Press(pad, Control::Action1);  // Each takes the frog on the plinth that it looks at.
  RunSeconds(1);
  ASSERT_TRUE(players[0]->hasAvatar() && players[1]->hasAvatar());
  ASSERT_NE(players[0]->avatar, players[1]->avatar);
  Press(pads[0], Control::Start);
  Settle();
  EXPECT_TRUE(PhoneOpen(players[0]));
  EXPECT_FALSE(PhoneOpen(players[1]));
  Press(pads[1], Control::Start);
  Settle();
  ASSERT_TRUE(PhoneOpen(players[1]));
  EXPECT_NE(PhoneOf(players[0]), PhoneOf(players[1])) << "each player has a phone of their own";
  Press(pads[1], Control::Action1);
  Settle();
  EXPECT_EQ(PhoneOf(players[1])->activeApp, "mainmenu");
  EXPECT_EQ(PhoneOf(players[0])->activeApp, "homepage") << "one player's press does not reach the other's phone";
  Picture("phone_split_screen");
}

}  // namespace
}  // namespace game
