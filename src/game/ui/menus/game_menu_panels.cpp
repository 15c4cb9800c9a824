#include "game/ui/menus/game_menu_panels.h"

#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/save/profiles/save_data_manager.h"
#include "game/ui/menus/player_menu_manager.h"
#include "game/ui/menus/ui_panel_layer.h"
#include "game/ui/ui_display.h"

namespace game {
namespace {

void CloseMenu(const Ref<zvPlayer>& player) { zvPlayerMenuManager::CloseMenuOf(player); }

template <class Panel>
Ref<zvUIHorizontalButton> AddRow(Panel& panel, std::string_view label, std::string_view saveId,
                                 void (Panel::*action)(const std::string&)) {
  const auto row = panel.DressButton(panel.hButton, label, saveId);
  panel.AddSelectableElement(row);
  if (row) row->OnPress.Add(&panel, action);
  return row;
}

/// Every row back where its template put it, and the first focused.
void ResetRows(zvUIPanel& panel) {
  for (const Ref<zvUISelectableElement>& row : panel.selectableElements) {
    if (row) row->Reset();
  }
  panel.selectedElement = 0;
}

void TogglePause() {
  LogInfo("attempt to pause ...");
  Clock::SetScale(Clock::Scale() < 1 ? 1 : 0);
}

}  // namespace

ZV_DESCRIBE(zvUIGamePanel, "zvCamera.ui") {
  ZV_FIELDS(hButton, hTitle);
  ZV_OPERATIONS(ResumeGame, BackToSofa, CharacterSelect, Bail, GoToMenu, PauseGame, OpenPhone, GetData);
}

void zvUIGamePanel::Initialize() {
  Base::Initialize();
  DrawMenu();
}

void zvUIGamePanel::DrawMenu() {
  DressTitle(hTitle, "GAME MENU");
  _resume = AddRow(*this, "Resume ...", "", &Self::ResumeGame);
  _backToSofa = AddRow(*this, "Back To Sofa", "", &Self::BackToSofa);
  _characterSelect = AddRow(*this, "Character Select", "", &Self::CharacterSelect);
  _bail = AddRow(*this, "Bail", "", &Self::Bail);
  _goToMenu = AddRow(*this, "Go Main Menu", "", &Self::GoToMenu);
  selectedElement = 0;
}

void zvUIGamePanel::ResetPanel() {
  Base::ResetPanel();
  ResetRows(*this);
}

void zvUIGamePanel::ProcessInput(const Ref<zvPlayer>& player) {
  targetPlayer = player;
  Base::ProcessInput(player);
}

void zvUIGamePanel::ResumeGame(const std::string& /*saveId*/) {
  LogInfo("Reume game");
  CloseMenu(targetPlayer);
}

void zvUIGamePanel::BackToSofa(const std::string& /*saveId*/) {
  LogInfo("BACK TO THE SOFA");
  if (targetPlayer) targetPlayer->Respawn();
  CloseMenu(targetPlayer);
}

void zvUIGamePanel::CharacterSelect(const std::string& /*saveId*/) {
  LogInfo("Character select screen ");
  CloseMenu(targetPlayer);
  if (targetPlayer) targetPlayer->CharacterSelect();
}

void zvUIGamePanel::Bail(const std::string& /*saveId*/) {
  LogInfo("Go To Menu");
  CloseMenu(targetPlayer);
  if (targetPlayer) targetPlayer->Suicide(false);
}

void zvUIGamePanel::GoToMenu(const std::string& /*saveId*/) {
  LogInfo("Go To Menu");
  CloseMenu(targetPlayer);
  zvSceneNavigator::GoToScene("V2_MainMenu");
}

void zvUIGamePanel::PauseGame(const std::string& /*saveId*/) {
  TogglePause();
  CloseMenu(targetPlayer);
}

void zvUIGamePanel::OpenPhone(const std::string& /*saveId*/) {
  if (targetPlayer) zvUIDisplay::OpenPhone(targetPlayer);
}

void zvUIGamePanel::GetData(const std::string& /*saveId*/) {
  using Saves = zvSaveDataManager;
  constexpr int kUsers = 5;
  for (const std::string_view counter :
       {"SCPPoints", "verminDeposited", "citizensKilled", "antsKilled", "zombiesKilled"}) {
    LogInfo("{} {}", counter, Saves::GetInteger(Saves::SCP, counter));
  }
  LogInfo("knockDownTotal {}", Saves::GetInteger(Saves::KNOCKDOWN, "knockDownTotal"));
  LogInfo("rocketfuel {}", Saves::GetInteger(Saves::CURRENCY, "rocketfuel"));
  Saves::GetInteger(Saves::SPORT, "standingPeak");
  const auto logList = [](std::string_view profile, std::string_view list, int user) {
    List<std::string> entries;
    for (const Value& entry : Saves::GetArrayList(profile, list, user).Items()) entries.AddUnique(entry.ToText());
    LogInfo("{} {} : {}", list, user, fmt::join(entries, ", "));
  };
  for (int user = 0; user < kUsers; ++user) {
    logList(Saves::COSTUME, "accessories", user);
    logList(Saves::COSTUME, "outfits", user);
    for (const std::string_view key : {"sewer", "keycard", "launchcodes", "moon", "magicplunger"}) {
      LogInfo("{} {} : {}", key, user, Saves::GetBoolean(Saves::KEYS, key, user));
    }
    logList(Saves::KEYS, "trophies", user);
    logList(Saves::MESSAGES, "messages", user);
    logList(Saves::MAP, "activeZones", user);
  }
}

ZV_DESCRIBE(zvUISelectionMenuPanel, "zvCamera.ui") {
  ZV_FIELDS(hButton, hTitle);
  ZV_OPERATIONS(ResumeGame, CharacterSelect, Bail, GoToMenu);
}

void zvUISelectionMenuPanel::Initialize() {
  Base::Initialize();
  DrawMenu();
}

void zvUISelectionMenuPanel::DrawMenu() {
  DressTitle(hTitle, "GAME MENU");
  _resume = AddRow(*this, "Resume ...", "", &Self::ResumeGame);
  _bail = AddRow(*this, "Bail", "", &Self::Bail);
  _goToMenu = AddRow(*this, "Go Main Menu", "", &Self::GoToMenu);
  ShowBailWithAvatar();
  selectedElement = 0;
}

void zvUISelectionMenuPanel::ShowBailWithAvatar() {
  const Ref<zvPlayer> player = panelLayer ? panelLayer->activePlayer : nullptr;
  if (_bail) _bail->Owner()->SetActive(player && player->hasAvatar());
}

void zvUISelectionMenuPanel::ResetPanel() {
  Base::ResetPanel();
  ResetRows(*this);
  ShowBailWithAvatar();
}

void zvUISelectionMenuPanel::ProcessInput(const Ref<zvPlayer>& player) {
  targetPlayer = player;
  Base::ProcessInput(player);
}

void zvUISelectionMenuPanel::ResumeGame(const std::string& /*saveId*/) {
  LogInfo("Reume game");
  const Ref<zvPlayer> player = panelLayer ? panelLayer->activePlayer : nullptr;
  if (player && player->hasAvatar()) return CloseMenu(targetPlayer);
  if (panelLayer) panelLayer->HideLayer();
}

void zvUISelectionMenuPanel::CharacterSelect(const std::string& /*saveId*/) {
  LogInfo("Character select screen ");
  CloseMenu(targetPlayer);
  if (targetPlayer) targetPlayer->CharacterSelect();
}

void zvUISelectionMenuPanel::Bail(const std::string& /*saveId*/) {
  LogInfo("Go To Menu");
  CloseMenu(targetPlayer);
  if (targetPlayer) targetPlayer->Suicide(true);
}

void zvUISelectionMenuPanel::GoToMenu(const std::string& /*saveId*/) {
  LogInfo("Go To Menu");
  CloseMenu(targetPlayer);
  zvSceneNavigator::GoToScene("V2_MainMenu");
}

ZV_DESCRIBE(zvUIVoverizGamesMenuPanel, "zvCamera.ui") {
  ZV_FIELDS(hButton, hTitle);
  ZV_OPERATIONS(ResumeGame, BackToKiosks, CharacterSelect, Bail, GoToMenu, PauseGame);
}

void zvUIVoverizGamesMenuPanel::Initialize() {
  Base::Initialize();
  DrawMenu();
}

void zvUIVoverizGamesMenuPanel::DrawMenu() {
  DressTitle(hTitle, "VOVERIZ GAMES MENU");
  _resume = AddRow(*this, "Resume", "resume", &Self::ResumeGame);
  _backToKiosks = AddRow(*this, "Return To Kiosks", "kiosks", &Self::BackToKiosks);
  _characterSelect = AddRow(*this, "Character Select", "character_select", &Self::CharacterSelect);
  _bail = AddRow(*this, "Bail", "bail", &Self::Bail);
  _goToMenu = AddRow(*this, "Go Main Menu", "mainmenu", &Self::GoToMenu);
  selectedElement = 0;
}

void zvUIVoverizGamesMenuPanel::ResetPanel() {
  Base::ResetPanel();
  ResetRows(*this);
}

void zvUIVoverizGamesMenuPanel::ProcessInput(const Ref<zvPlayer>& player) {
  targetPlayer = player;
  Base::ProcessInput(player);
}

void zvUIVoverizGamesMenuPanel::ResumeGame(const std::string& /*saveId*/) {
  LogInfo("Reume game");
  CloseMenu(targetPlayer);
}

void zvUIVoverizGamesMenuPanel::BackToKiosks(const std::string& /*saveId*/) {
  LogInfo("BACK TO THE KIOSKS");
  if (targetPlayer) targetPlayer->Respawn();
  CloseMenu(targetPlayer);
}

void zvUIVoverizGamesMenuPanel::CharacterSelect(const std::string& /*saveId*/) {
  LogInfo("Character select screen ");
  CloseMenu(targetPlayer);
  if (targetPlayer) targetPlayer->CharacterSelect();
}

void zvUIVoverizGamesMenuPanel::Bail(const std::string& /*saveId*/) {
  LogInfo("Go To Menu");
  CloseMenu(targetPlayer);
  if (targetPlayer) targetPlayer->Suicide(false);
}

void zvUIVoverizGamesMenuPanel::GoToMenu(const std::string& /*saveId*/) {
  LogInfo("Go To Menu");
  CloseMenu(targetPlayer);
  zvSceneNavigator::GoToScene("V2_MainMenu");
}

void zvUIVoverizGamesMenuPanel::PauseGame(const std::string& /*saveId*/) {
  TogglePause();
  CloseMenu(targetPlayer);
}

ZV_DESCRIBE(zvUIPartyMenuPanel, "zvCamera.ui") {
  ZV_FIELDS(hButton, hTitle);
  ZV_OPERATIONS(ResumeGame, GoToMenu);
}

void zvUIPartyMenuPanel::Initialize() {
  Base::Initialize();
  DrawMenu();
}

void zvUIPartyMenuPanel::DrawMenu() {
  DressTitle(hTitle, "GAME MENU");
  _resume = AddRow(*this, "Resume ...", "", &Self::ResumeGame);
  _goToMenu = AddRow(*this, "Exit To Menu (RAGE QUIT)", "", &Self::GoToMenu);
  selectedElement = 0;
}

void zvUIPartyMenuPanel::ResetPanel() {
  Base::ResetPanel();
  ResetRows(*this);
}

void zvUIPartyMenuPanel::ProcessInput(const Ref<zvPlayer>& player) {
  targetPlayer = player;
  Base::ProcessInput(player);
}

void zvUIPartyMenuPanel::ResumeGame(const std::string& /*saveId*/) {
  LogInfo("Reume game");
  CloseMenu(targetPlayer);
}

void zvUIPartyMenuPanel::GoToMenu(const std::string& /*saveId*/) {
  LogInfo("Go To Menu");
  CloseMenu(targetPlayer);
  zvSceneNavigator::GoToScene("Character_Select_Core");
}

}  // namespace game
