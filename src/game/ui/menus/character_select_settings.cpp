/*
 * Builds the menu pages on which a match is set up, passes the player's choices to
 * zvSavedGameMode, and starts the match. The scenario page draws every row once and afterwards
 * only shows or hides them: a change of scenario goes through OnChangeSelectorValue to
 * DrawScenarioUI, which also rebuilds the list the player moves through. The settings pages share
 * a title and a way back to the scenario page. The death match page leaves through the scene
 * navigator, while the scenario page calls StartMatch.
 */
#include "game/ui/menus/character_select_settings.h"

#include "engine/render/quality.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/save/save_system.h"
#include "game/save/saved_game_mode.h"
#include "game/ui/menus/front_end_panels.h"

namespace game {

namespace {

// These ids do double duty: they are given to the rows as save ids, and they are the keys by which
// rows are found again and changes are sorted. A row and its branch in OnChangeSelectorValue must
// use the same one.
constexpr std::string_view kScenario = "scenario";
constexpr std::string_view kMap = "map";
constexpr std::string_view kRounds = "rounds";
constexpr std::string_view kItem = "item";
constexpr std::string_view kWeapons = "weapons";
constexpr std::string_view kInstantKill = "instantkill";
constexpr std::string_view kInfiniteAmmo = "infiniteammo";
constexpr std::string_view kSubmit = "submit";
/// The rows that the last-frog-standing scenario shows and the crown hides: all but the scenario's own.
constexpr std::string_view kScenarioRows[] = {kMap, kRounds, kItem, kWeapons, kInstantKill, kInfiniteAmmo, kSubmit};

}  // namespace

ZV_DESCRIBE(zvUICharacterSelectSettingsLayer, "zvCamera.ui") {}
ZV_DESCRIBE(zvUICharacterVSModeSettings, "zvCamera.ui") {}
ZV_DESCRIBE(zvUICharacterSelectScenarioPanel, "zvCamera.ui") {
  ZV_FIELDS(hToggle, hButton, hTitle, intSelection, imageSelector, iconSelector, panelTitle, scenariosDisplays,
            levelDisplays, roundDisplays, itemDisplays, weaponDisplays);
  ZV_OPERATIONS(GoToMatch, DrawScenarioUI);
}
ZV_DESCRIBE(zvUIScenarioSettingsPanel, "zvCamera.ui") {
  ZV_FIELDS(hButton, hTitle, hToggle, hSlider, hSelection, panelTitle);
}
ZV_DESCRIBE(zvUICharacterSelectCrownPanel, "zvCamera.ui") {}
ZV_DESCRIBE(zvUICharacterSelectDeathMatchPanel, "zvCamera.ui") { ZV_OPERATIONS(GoToMatch); }
ZV_DESCRIBE(zvUICharacterSelectPlayerPanel, "zvCamera.ui") { ZV_FIELDS(hButton); }
ZV_DESCRIBE(zvUICharacterSelectLogoPanel, "zvCamera.ui") {}
ZV_DESCRIBE(zvUICharacterSelectTitlePanel, "zvCamera.ui") {}

// The scenario page

void zvUICharacterSelectScenarioPanel::Initialize() {
  Base::Initialize();
  DrawMenu();
}

// Makes one selector row from an original, files it under its save id, adds it to the page and
// moves it to the stored choice. If no selector could be made, null is returned and the page goes
// without that row.
Ref<zvUIHorizontalSelection> zvUICharacterSelectScenarioPanel::AddSelector(const Ref<zvUIHorizontalSelection>& original,
                                                                           std::string_view title,
                                                                           const List<vSelectionDisplayData>& choices,
                                                                           std::string_view saveId,
                                                                           std::string_view stored) {
  const Ref<zvUIHorizontalSelection> selector = DressSelector(original, title, choices, saveId);
  if (!selector) return selector;
  selectorsById.Set(std::string(saveId), selector);
  AddSelectableElement(selector);
  selector->SetSelectedIndexByDataString(stored);
  return selector;
}

void zvUICharacterSelectScenarioPanel::DrawMenu() {
  DressTitle(hTitle, panelTitle);
  AddSelector(imageSelector, "SCENARIO", scenariosDisplays, kScenario, zvSavedGameMode::scenario());
  AddSelector(imageSelector, "LEVEL SELECT", levelDisplays, kMap, zvSavedGameMode::map());
  // Choices are matched by their data string, so the stored number is turned into text first: 5
  // looks for "5".
  AddSelector(intSelection, "ROUNDS", roundDisplays, kRounds, std::to_string(zvSavedGameMode::rounds()));
  AddSelector(intSelection, "ITEM", itemDisplays, kItem, zvSavedGameMode::item());
  AddSelector(intSelection, "WEAPON VARIATIONS", weaponDisplays, kWeapons, zvSavedGameMode::weapons());
  if (const auto instantKill = DressToggle(hToggle, "ONE SHOT KILLS", kInstantKill)) {
    AddSelectableElement(instantKill);
    // The stored state is set before the handler is attached, so filling in the toggle does not
    // write the setting back.
    instantKill->SetToggleState(zvSavedGameMode::instantKill());
    instantKill->OnUpdateSelection.Add(this, &Self::UpdateInstantKill);
  }
  if (const auto infiniteAmmo = DressToggle(hToggle, "INFINITE AMMO", kInfiniteAmmo)) {
    AddSelectableElement(infiniteAmmo);
    infiniteAmmo->SetToggleState(true);
    infiniteAmmo->OnUpdateSelection.Add(this, &Self::UpdateInfiniteAmmo);
  }
  _go = DressButton(hButton, "GO MATCH", kSubmit);
  if (_go) {
    AddSelectableElement(_go);
    _go->OnPress.Add(this, &Self::GoToMatch);
  }
  selectedElement = 0;
  // Has to come after all the rows are added, because it picks the usable ones from
  // selectablesById.
  DrawScenarioUI();
}

void zvUICharacterSelectScenarioPanel::AddSelectableElement(const Ref<zvUISelectableElement>& element) {
  Base::AddSelectableElement(element);
  // The map keeps hidden rows too, which DrawScenarioUI drops from selectableElements; without it
  // they could not be brought back. The first row under an id stays, and a later one with the same
  // id is not filed.
  if (element) selectablesById.TryAdd(element->save_id(), element);
}

void zvUICharacterSelectScenarioPanel::DrawScenarioUI() {
  const std::string scenario = zvSavedGameMode::scenario();
  const bool lastFrog = scenario == "last_frog_standing";
  // Any other scenario leaves the rows as they stand, and only the list below is rebuilt.
  if (lastFrog || scenario == "crown_mode") {
    for (std::string_view id : kScenarioRows) {
      const Ref<zvUISelectableElement> row = selectablesById.Get(std::string(id));
      if (lastFrog) {
        ShowSelectableElement(row);
      } else {
        HideSelectableElement(row);
      }
    }
  }
  // The player moves through selectableElements, so it is rebuilt from the rows whose objects are
  // active. Otherwise the selection could land on a hidden row.
  List<Ref<zvUISelectableElement>> shown;
  for (const Ref<zvUISelectableElement>& row : selectablesById.Values()) {
    if (row && row->Owner()->IsActiveSelf()) shown.Add(row);
  }
  selectableElements = std::move(shown);
  // The list may have become shorter than the old position: with one row left the highest index is
  // 0, so the selection returns to it.
  selectedElement = Clamp(selectedElement, 0, selectableElements.Count() - 1);
}

void zvUICharacterSelectScenarioPanel::OnChangeSelectorValue(const Ref<zvUISelectableElement>& element) {
  // Elements that are not horizontal selections, and ids without a branch here, go straight on to
  // the base call at the end.
  if (const auto selection = element.As<zvUIHorizontalSelection>()) {
    const zvSelectionDataInfo info = selection->GetSelectedInfo();
    const std::string& id = selection->save_id();
    if (id == kScenario) {
      // Picking the scenario already stored changes nothing, so the rows are not redrawn for it.
      if (info.dataString != zvSavedGameMode::scenario()) {
        zvSavedGameMode::SetScenario(info.dataString);
        DrawScenarioUI();
      }
    } else if (id == kMap) {
      zvSavedGameMode::SetMap(info.dataString);
    } else if (id == kRounds) {
      // Rounds are stored from the numeric field of the choice, while the other rows use its
      // string.
      zvSavedGameMode::SetRounds(info.data);
    } else if (id == kItem) {
      zvSavedGameMode::SetItem(info.dataString);
    } else if (id == kWeapons) {
      UpdateWeaponDataString(info.dataString);
    }
  }
  Base::OnChangeSelectorValue(element);
}

void zvUICharacterSelectScenarioPanel::UpdateInstantKill(bool state, const Ref<zvUISelectableElement>& /*element*/) {
  zvSavedGameMode::SetInstantKill(state);
}

void zvUICharacterSelectScenarioPanel::UpdateInfiniteAmmo(bool /*state*/,
                                                          const Ref<zvUISelectableElement>& /*element*/) {}

void zvUICharacterSelectScenarioPanel::UpdateWeaponDataString(std::string_view text) {
  zvSavedGameMode::SetWeapons(text);
}

std::optional<int> zvUICharacterSelectScenarioPanel::MatchQualityLevel(int tier) {
  // A match plays a step above the front end at the lowest tier.
  constexpr int kLevels[] = {2, 3, 3, 4};
  // Tiers count from one and the table from zero. Tier 1 gives level 2, tiers 2 and 3 give level
  // 3, and tier 4 gives level 4; tier 0 or 5 gives no level.
  if (tier < 1 || tier > std::ssize(kLevels)) return std::nullopt;
  return kLevels[tier - 1];
}

void zvUICharacterSelectScenarioPanel::GoToMatch(const std::string& /*saveId*/) {
  constexpr int kDefaultTier = 2;
  const int tier = zvSaveSystem::GetSettingInteger(zvSaveSystem::GAMESETTINGS_QUALITY_TIER, kDefaultTier);
  // A tier outside the table leaves the present quality level in force, and the match starts all
  // the same.
  if (const std::optional<int> level = MatchQualityLevel(tier)) Quality::SetLevel(*level);
  HidePanel();
  // StartMatch gets the data strings of all the levels on offer, in display order, and not just
  // the chosen one, which SetMap stored when it was picked.
  List<std::string> maps;
  for (const vSelectionDisplayData& level : levelDisplays) maps.Add(level.dataInfo.dataString);
  zvSavedGameMode::StartMatch(maps);
}

// The scenario settings pages

void zvUIScenarioSettingsPanel::Initialize() {
  Base::Initialize();
  DrawMenu();
}

void zvUIScenarioSettingsPanel::DrawMenu() { DressTitle(hTitle, panelTitle); }

// Shared by the pages that lie behind the scenario page. Without a player or a panel layer the
// press is ignored.
void zvUIScenarioSettingsPanel::BackToScenarios(const Ref<zvPlayer>& player) {
  if (player && player->Actions->CharacterSelectBack.WasPressed() && panelLayer) {
    panelLayer->SetSelectedPanelByName(zvUICharacterVSModeSettings::kScenarioPage);
  }
}

void zvUICharacterSelectCrownPanel::ProcessInput(const Ref<zvPlayer>& player) {
  // The base handles the input first, so the page's own rows see the frame before the way back is
  // checked.
  Base::ProcessInput(player);
  BackToScenarios(player);
}

void zvUICharacterSelectDeathMatchPanel::DrawMenu() {
  // The base draws the title, and the rows of this page are added after it.
  Base::DrawMenu();
  _sceneSelection =
      DressSelector(hSelection, "QUALITY", {{.label = "SEWER"}, {.label = "CROSS"}, {.label = "WINDOWS"}}, "scene");
  AddSelectableElement(_sceneSelection);
  if (const auto go = DressButton(hButton, "GO MATCH", kSubmit)) {
    AddSelectableElement(go);
    go->OnPress.Add(this, &Self::GoToMatch);
  }
}

void zvUICharacterSelectDeathMatchPanel::ProcessInput(const Ref<zvPlayer>& player) {
  Base::ProcessInput(player);
  BackToScenarios(player);
}

void zvUICharacterSelectDeathMatchPanel::GoToMatch(const std::string& /*saveId*/) {
  // Checked before anything else, so a refused departure saves nothing and leaves the panel open.
  if (!CanLeaveFor(kDestination)) return;
  // Players and mode are saved before the navigator is called, so both are already stored when the
  // change of scene is requested.
  zvSavedGameMode::SaveActivePlayers();
  zvSavedGameMode::SaveGameMode();
  HidePanel();
  zvSceneNavigator::GoToScene(kDestination);
}

void zvUICharacterSelectPlayerPanel::Initialize() {
  Base::Initialize();
  selectedElement = 0;
}

}  // namespace game
