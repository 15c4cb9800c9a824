/*
 * Plays the front of the game by what the screen shows, from the first scene to a joined player
 * and then through the menu pages. The test parameter picks the input device, and Choose turns the
 * picking of a row into a tap or into focus steps and a confirming press, so one test body serves
 * all three. LookAt checks the layout at several stops along the way. The steps build on each
 * other, so waits for a text or for loading stand between them.
 */
#include "engine/app/screen.h"
#include "engine/audio/audio_mixer.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "play/play_test.h"
#include "support/picture.h"

namespace game {
namespace {

enum class Hands { Fingers, Keys, Pad };

/// A player who knows only what is on the screen, with one kind of hands.
class LaunchRoad : public Play, public testing::WithParamInterface<Hands> {
 protected:
  /// Chooses the row with that text: a tap, or the given steps and then Submit.
  void Choose(std::string_view text, std::initializer_list<Control> steps = {}) {
    // A failed assertion here leaves only this helper, not the calling test, which runs on to its
    // own next ASSERT.
    ASSERT_TRUE(WaitForText(text));
    switch (GetParam()) {
      case Hands::Fingers: TapText(text); break;
      case Hands::Keys:
        for (const Control step : steps) Press(KeyFor(step));
        Press(Key::Return);
        break;
      case Hands::Pad:
        for (const Control step : steps) Press(*pad, step);
        Press(*pad, Control::Action1);
        break;
    }
  }

  /// Photographs the screen in three shapes; in none may a text be cut.
  void LookAt(std::string_view name) {
    // The last shape stays in force afterwards, so the steps after a LookAt are played at 1280 by
    // 720. The width alone tells the pictures apart, as in road_title_800 and road_title_480, so
    // two shapes of one width would share a name.
    for (const auto& [width, height] : {std::pair(800, 480), {480, 800}, {1280, 720}}) {
      Screen::SetResolution(width, height, false);
      RunFrames(2);
      const Picture picture(fmt::format("road_{}_{}", name, width));
      for (const VisibleText& text : VisibleTexts()) EXPECT_FALSE(text.isCut) << text.text << " at " << width;
    }
  }

  // Any control not listed, and not only the left direction, becomes the left arrow, so pass
  // directions only.
  static Key KeyFor(Control control) {
    switch (control) {
      case Control::DPadUp: return Key::UpArrow;
      case Control::DPadDown: return Key::DownArrow;
      case Control::DPadRight: return Key::RightArrow;
      default: return Key::LeftArrow;
    }
  }

  // Empty unless the test fills it. Choose dereferences it for Hands::Pad, so it must be filled
  // before the first choice.
  std::optional<TestPad> pad;
};

TEST_P(LaunchRoad, FromAnEmptyDataFolderToTheTown) {
  if (GetParam() == Hands::Pad) pad.emplace();
  OpenScene("first");
  ASSERT_TRUE(WaitForText("APPLY AND CONTINUE"));
  LookAt("start_settings");
  // The focus starts below the rows, so the first press up reaches the last.
  Choose("APPLY AND CONTINUE", {Control::DPadUp});
  // With no steps given, keys and pad confirm whatever has the focus, so this row must already
  // hold it.
  Choose("Got It :)");
  WaitUntilLoaded();
  EXPECT_EQ(zvSceneNavigator::ActiveSceneName(), "ZQ_Title_Screen");

  ASSERT_TRUE(WaitForText("Press any button or tap to start"));
  LookAt("title");
  EXPECT_FALSE(zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_FORCE_DEFAULTS, false));
  switch (GetParam()) {
    case Hands::Fingers: Tap({300, 300}); break;
    case Hands::Keys: Press(Key::Return); break;
    case Hands::Pad: Press(*pad, Control::Action2); break;
  }
  ASSERT_TRUE(WaitForText("Play Game"));
  // The fallback passed is false, so true here means that the setting was really stored, and the
  // same read before the press shows that leaving the title is what stored it.
  EXPECT_TRUE(zvSaveSystem::GetSettingBool(zvSaveSystem::GAMESETTINGS_FORCE_DEFAULTS, false));
  LookAt("start_game_menu");

  Choose("Play Game");
  ASSERT_TRUE(WaitForText("Use Touch Controls"));
  LookAt("play_game");
  const bool touch = GetParam() == Hands::Fingers;
  if (touch) {
    Choose("Use Touch Controls");
  } else {
    // Keys take the controller row as well, two steps below where the focus starts.
    Choose("Use Controller", {Control::DPadDown, Control::DPadDown});
  }
  // Seeing the bar first shows that a load has begun before its end is waited for.
  ASSERT_TRUE(WaitForText("%")) << "the loading bar";
  WaitUntilLoaded();
  EXPECT_EQ(zvSceneNavigator::ActiveSceneName(), zvSceneNavigator::voveriz());

  const std::string invitation = touch ? "Tap To Play" : "Jump To Join";
  ASSERT_TRUE(WaitForText(invitation));
  LookAt("join");
  EXPECT_TRUE(zvPlayerManagement::GetPlayers().IsEmpty());
  RunSeconds(1);  // A tap as the invitation appears is not yet an answer to it.
  switch (GetParam()) {
    case Hands::Fingers: Tap({400, 200}); break;
    case Hands::Keys: Press(Key::Space); break;
    case Hands::Pad: Press(*pad, Control::Action1); break;
  }
  RunSeconds(0.5);
  EXPECT_EQ(zvPlayerManagement::GetPlayers().Count(), 1);
  EXPECT_FALSE(Sees(invitation));
}

INSTANTIATE_TEST_SUITE_P(
    Play, LaunchRoad, testing::Values(Hands::Fingers, Hands::Keys, Hands::Pad), [](const auto& info) {
      // The name becomes the end of the test's full name, such as
      // Play/LaunchRoad.FromAnEmptyDataFolderToTheTown/Keys, and must be unique within the suite.
      return std::string(info.param == Hands::Fingers ? "Fingers" : info.param == Hands::Keys ? "Keys" : "Pad");
    });

}  // namespace
}  // namespace game

namespace game {
namespace {

/// Every page of the start menu and the main menu, by finger; none leads nowhere.
class FrontEnd : public LaunchRoad {};

TEST_P(FrontEnd, EveryPageLeadsSomewhere) {
  OpenScene("ZQ_Title_Screen");
  ASSERT_TRUE(WaitForText("Press any button or tap to start"));
  Tap({300, 300});
  RunSeconds(1);
  // Each pair holds a row's text and a text that shows its page has opened.
  for (const auto& [page, inside] : {std::pair("Party Mode", "Connect 2 controllers to play!"),
                                     {"Settings", "AUDIO SETTINGS"},
                                     {"About", "ABOUT VOVERIZ"}}) {
    Choose(page);
    ASSERT_TRUE(WaitForText(inside)) << page;
    LookAt(page);
    Choose("Back to Menu");
    ASSERT_TRUE(WaitForText("Play Game")) << "back from " << page;
  }
  Choose("About");
  Choose("Voveriz on the web");
  // The web row must leave the player on the page it was chosen from.
  EXPECT_TRUE(Sees("ABOUT VOVERIZ"));
  Choose("Back to Menu");
  Choose("Party Mode");
  Choose("Connect 2 controllers to play!");
  RunSeconds(1);
  WaitUntilLoaded();
  EXPECT_EQ(zvSceneNavigator::ActiveSceneName(), "Character_Select_Core") << "the party page leads to its room";

  OpenScene("V2_MainMenu");
  WaitUntilLoaded();
  ASSERT_TRUE(WaitForText("WHERE TO?"));
  LookAt("main_menu");
  Choose("Lockdown");
  // As long as the wait after "Visit Voveriz" below, where the menu is left.
  RunSeconds(1.5);
  EXPECT_TRUE(Sees("WHERE TO?")) << "a world this build lacks keeps the menu";
  TapText("SETTINGS");
  ASSERT_TRUE(WaitForText("AUDIO SETTINGS"));
  LookAt("main_menu_settings");
  TapText("ABOUT");
  ASSERT_TRUE(WaitForText("ABOUT VOVERIZ"));
  LookAt("main_menu_about");
  TapText("PLAY");
  Choose("Visit Voveriz");
  RunSeconds(1.5);
  WaitUntilLoaded();
  EXPECT_EQ(zvSceneNavigator::ActiveSceneName(), zvSceneNavigator::voveriz());
}

// A fixed name works only for a single value; a second kind of hands would need a name of its own.
INSTANTIATE_TEST_SUITE_P(Play, FrontEnd, testing::Values(Hands::Fingers), [](const auto&) { return "Fingers"; });

}  // namespace
}  // namespace game
