/*
 * Spawns each of the four menu panels from the same bare panel template, initialises it through
 * the shared zvUIGameMenuPanel type, and compares the texts it draws and the operations its type
 * knows with a table. Init runs before the texts are read, so the check sees the rows as built.
 * Rows and operations are compared separately, because an operation can exist without a visible
 * row.
 */
#include "engine/canvas/text.h"
#include "game/ui/menus/game_menu_panels.h"
#include "support/engine_test.h"

namespace game {
namespace {

using GameMenus = EngineTest;

TEST_F(GameMenus, EachMenuDrawsItsRowsAndAnswersItsOwnOperations) {
  struct Case {
    const char* kind;
    List<std::string> texts;  // The title, then the rows.
    // Names that the panel's type must find. The selection's menu lists CharacterSelect and Bail
    // here although neither is among its texts.
    List<std::string> operations;
    List<std::string> absent;
  };
  const Case cases[] = {
      {"zvUIGamePanel",
       {"GAME MENU", "Resume ...", "Back To Sofa", "Character Select", "Bail", "Go Main Menu"},
       {"ResumeGame", "BackToSofa", "CharacterSelect", "Bail", "GoToMenu", "PauseGame", "OpenPhone", "GetData"},
       {}},
      {"zvUISelectionMenuPanel",
       {"GAME MENU", "Resume ...", "Go Main Menu"},
       {"ResumeGame", "CharacterSelect", "Bail", "GoToMenu"},
       {"PauseGame"}},
      {"zvUIVoverizGamesMenuPanel",
       {"VOVERIZ GAMES MENU", "Resume", "Return To Kiosks", "Character Select", "Bail", "Go Main Menu"},
       {"ResumeGame", "BackToKiosks", "CharacterSelect", "Bail", "GoToMenu", "PauseGame"},
       {"OpenPhone"}},
      {"zvUIPartyMenuPanel",
       {"GAME MENU", "Resume ...", "Exit To Menu (RAGE QUIT)"},
       {"ResumeGame", "GoToMenu"},
       {"Bail", "CharacterSelect"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.kind);
    const auto object = Spawn(fmt::format(R"({{"layer": "UI", "template": "ui/panel", "components": {{"{}": {{
        "hButton": "ui/rows/button", "hTitle": "ui/rows/title"}}}}}})",
                                          each.kind));
    const auto panel = object->Get<zvUIGameMenuPanel>();
    ASSERT_TRUE(panel);
    panel->Init();
    List<std::string> texts;
    // The bail row of the selection's menu hides while there is no avatar to give up.
    for (const auto& text : object->GetAllInChildren<Text>()) texts.Add(text->GetText());
    // The lists are compared in order, so a row that moves, doubles or appears unexpectedly fails
    // just as a missing one does.
    EXPECT_EQ(texts, each.texts);
    for (const auto& name : each.operations) EXPECT_TRUE(panel->GetType().FindOperation(name)) << name;
    for (const auto& name : each.absent) EXPECT_FALSE(panel->GetType().FindOperation(name)) << name;
    Destroy(object);
  }
}

}  // namespace
}  // namespace game
