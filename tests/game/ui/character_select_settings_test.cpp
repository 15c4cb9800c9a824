/*
 * Drives the party room's settings board through pads, keys and direct calls, and checks which
 * page it shows, which rows the scenario page offers and what reaches the saved match settings.
 * The fixture spawns the managers before the board and hands the board its layer data for the
 * universal player, after which the scenario page is open. A newly chosen scenario is stored, and
 * the page rebuilds its rows to suit it.
 */
#include "game/ui/menus/character_select_settings.h"

#include "engine/object/world.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player_management.h"
#include "game/save/saved_game_mode.h"
#include "support/player_test.h"

namespace game {
namespace {

/// The party room's settings board, opened for the universal player as the room's camera opens it.
class CharacterSelectSettings : public PlayerTest {
 protected:
  CharacterSelectSettings() {
    for (std::string_view managers : {"managers/players", "managers/interface", "party/game_mode"}) {
      // The doubled braces are the formatter's escape for single ones, so the first string reads
      // {"template": "managers/players"}.
      Spawn(fmt::format(R"({{"template": "{}"}})", managers));
    }
    board = Spawn(R"({"template": "party/settings_board"})")->Get<zvUICharacterVSModeSettings>();
    RunFrames(1);
    auto data = MakeLayerData<vzvUICharacterVSModeSettingsLayerData>(zvPlayerManagement::GetUniversalPlayer());
    data->displayState = zvCharacterSelectionState::SCENARIOS;
    board->UpdateLayerData(data);
    RunFrames(1);
    page = board->Owner()->Find("scenario")->Get<zvUICharacterSelectScenarioPanel>();
  }

  List<std::string> Rows() const {
    List<std::string> rows;
    for (const auto& row : page->selectableElements) rows.Add(row->save_id());
    return rows;
  }
  void ChooseScenario(std::string_view scenario) {
    page->selectorsById.Get("scenario")->SetSelectedIndexByDataString(scenario);
    RunFrames(1);
  }
  std::string Shown() { return board->selectedPanel() ? board->selectedPanel()->panelID : "none"; }

  Ref<zvUICharacterVSModeSettings> board;
  Ref<zvUICharacterSelectScenarioPanel> page;
  // The order matters: the tests below remove and focus rows by their index in it, with scenario
  // at 0 and map at 1.
  const List<std::string> all{"scenario", "map", "rounds", "item", "weapons", "instantkill", "infiniteammo", "submit"};
};

TEST_F(CharacterSelectSettings, TheCrownLeavesTheScenarioAloneAndChoosingTheStoredOneRebuildsNothing) {
  ASSERT_EQ(Shown(), "selectscenario");
  EXPECT_TRUE(board->currentDisplayData) << "its own record is kept";
  ASSERT_EQ(Rows(), all);
  ChooseScenario("crown_mode");
  EXPECT_EQ(zvSavedGameMode::scenario(), "crown_mode");
  EXPECT_EQ(Rows(), List<std::string>{"scenario"});
  ChooseScenario("last_frog_standing");
  EXPECT_EQ(Rows(), all) << "all eight back, in the order added";

  // A row taken out by hand stays out while the stored scenario is chosen again: nothing was redrawn.
  page->HideSelectableElement(page->selectablesById.Get("map"));
  page->selectableElements.RemoveAt(1);
  // The handler is called directly, as the selector itself has not moved. A rebuild would bring
  // the map row back and make eight rows; seven show that there was none.
  page->selectorsById.Get("scenario")->OnUpdateValue(page->selectorsById.Get("scenario"));
  RunFrames(1);
  EXPECT_EQ(Rows().Count(), 7);
}

TEST_F(CharacterSelectSettings, EitherPadReachesTheRowsThroughTheUniversalPlayer) {
  TestPad one, two;
  RunFrames(1);
  ASSERT_EQ(page->selectedElement, 0);
  // Row 1 is the map, so the first pad's press to the right below changes the stored map.
  Press(two, Control::DPadDown);
  EXPECT_EQ(page->selectedElement, 1) << "the second pad moves the focus to LEVEL SELECT";
  const std::string before = zvSavedGameMode::map();
  Press(one, Control::DPadRight);
  EXPECT_NE(zvSavedGameMode::map(), before) << "and the first pad changes its choice";
  Press(Key::DownArrow);
  EXPECT_EQ(page->selectedElement, 2) << "as the keys do";
}

TEST_F(CharacterSelectSettings, BackOnTheOtherPagesReturnsToTheScenariosWhichAloneMayBeLeft) {
  EXPECT_TRUE(board->CanExit());
  // Going back ends each round on the scenarios, so the second name starts from the same page as
  // the first.
  for (std::string_view other : {"crown", "deathmatch"}) {
    SCOPED_TRACE(other);
    board->SetSelectedPanelByName(other);
    ASSERT_EQ(Shown(), other);
    EXPECT_FALSE(board->CanExit());
    Press(Key::C);
    EXPECT_EQ(Shown(), "selectscenario") << "CharacterSelectBack";
    EXPECT_TRUE(board->CanExit());
  }
}

TEST_F(CharacterSelectSettings, TheDeathMatchPagesGoMatchKeepsThePageForASceneThatIsNotThere) {
  // The test means something only while this scene cannot be loaded, so that is made sure of
  // first.
  ASSERT_FALSE(World::CanLoadScene(zvUICharacterSelectDeathMatchPanel::kDestination));
  board->SetSelectedPanelByName("deathmatch");
  const auto deathMatch = board->selectedPanel().As<zvUICharacterSelectDeathMatchPanel>();
  ASSERT_TRUE(deathMatch);
  deathMatch->GoToMatch("submit");
  // Gives a scene change the time to happen, had one been started.
  RunFrames(2);
  EXPECT_EQ(Shown(), "deathmatch");
  EXPECT_TRUE(deathMatch->inFocus());
}

TEST_F(CharacterSelectSettings, AMatchPlaysATierAStepAboveTheFrontEndAtTheBottom) {
  struct Case {
    int tier;
    std::optional<int> level;
  };
  // Tiers 1 and 2 go up one level, 3 and 4 keep their own number, and 0 and 5 lie outside the
  // range and give no level.
  for (const Case c : {Case{0, std::nullopt}, Case{1, 2}, Case{2, 3}, Case{3, 3}, Case{4, 4}, Case{5, std::nullopt}}) {
    EXPECT_EQ(zvUICharacterSelectScenarioPanel::MatchQualityLevel(c.tier), c.level) << "tier " << c.tier;
  }
}

}  // namespace
}  // namespace game
