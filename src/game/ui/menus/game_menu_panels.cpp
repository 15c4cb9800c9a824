/*
 * Builds the menus that a player opens during play and carries out their choices. The shared base
 * panel calls `DrawMenu` while initializing, and each menu adds its own rows there, bound to
 * actions that are largely inherited. `ProcessInput` records which player is using the menu, and
 * the actions then close that player's menu, respawn the avatar, give up or change scene. The
 * selection's menu differs in that it also asks its layer for the active player, because it
 * behaves differently when that player has no avatar.
 */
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

// `type_identity_t` keeps `action` out of template deduction, so `Panel` comes from the first
// argument alone. An inherited action such as `&Self::ResumeGame` has the base class in its type;
// it would otherwise clash with the derived panel, but this way it simply converts.
template <class Panel>
Ref<zvUIHorizontalButton> AddRow(Panel& panel, std::string_view label, std::string_view saveId,
                                 std::type_identity_t<void (Panel::*)(const std::string&)> action) {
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
  // Any scale under 1 counts as paused: 0 goes to 1, and so does a slowed 0.5, while 1 goes to 0.
  // An earlier slowed scale is therefore not restored.
  Clock::SetScale(Clock::Scale() < 1 ? 1 : 0);
}

}  // namespace

ZV_DESCRIBE(zvUIGameMenuPanel, "zvCamera.ui") {
  ZV_FIELDS(hButton, hTitle);
  ZV_OPERATIONS(ResumeGame, GoToMenu);
}

void zvUIGameMenuPanel::Initialize() {
  Base::Initialize();
  // Comes after the base is set up, since the menus add their rows to it here.
  DrawMenu();
}

void zvUIGameMenuPanel::ResetPanel() {
  Base::ResetPanel();
  ResetRows(*this);
}

void zvUIGameMenuPanel::ProcessInput(const Ref<zvPlayer>& player) {
  // Must be set before the base handles the input, because the actions get only a save id and read
  // the player from this field.
  targetPlayer = player;
  Base::ProcessInput(player);
}

void zvUIGameMenuPanel::ResumeGame(const std::string& /*saveId*/) {
  LogInfo("Reume game");
  CloseMenu(targetPlayer);
}

void zvUIGameMenuPanel::CharacterSelect(const std::string& /*saveId*/) {
  LogInfo("Character select screen ");
  CloseMenu(targetPlayer);
  if (targetPlayer) targetPlayer->CharacterSelect();
}

void zvUIGameMenuPanel::GoToMenu(const std::string& /*saveId*/) {
  LogInfo("Go To Menu");
  CloseMenu(targetPlayer);
  // The scene is asked for at the time of the press, through `MenuScene()`, and not fixed here.
  zvSceneNavigator::GoToScene(MenuScene());
}

void zvUIGameMenuPanel::Bail(const std::string& /*saveId*/) { GiveUp(false); }

// Each press flips the clock and closes the menu, so resuming time through this action means
// opening the menu again.
void zvUIGameMenuPanel::PauseGame(const std::string& /*saveId*/) {
  TogglePause();
  CloseMenu(targetPlayer);
}

// Shared by the returns to the sofa and to the kiosks, which differ only in the logged message.
// The player respawns before the menu closes, whereas `GiveUp` closes it first.
void zvUIGameMenuPanel::GoBack(std::string_view message) {
  LogInfo("{}", message);
  if (targetPlayer) targetPlayer->Respawn();
  CloseMenu(targetPlayer);
}

// `Bail` passes false here, and the selection's menu passes true. The menu is closed even when no
// player is set.
void zvUIGameMenuPanel::GiveUp(bool selecting) {
  LogInfo("Go To Menu");
  CloseMenu(targetPlayer);
  if (targetPlayer) targetPlayer->Suicide(selecting);
}

// The pause menu

ZV_DESCRIBE(zvUIGamePanel, "zvCamera.ui") {
  ZV_OPERATIONS(BackToSofa, CharacterSelect, Bail, PauseGame, OpenPhone, GetData);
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

void zvUIGamePanel::BackToSofa(const std::string& /*saveId*/) { GoBack("BACK TO THE SOFA"); }

// Leaves the menu itself open and does nothing until a player has used it.
void zvUIGamePanel::OpenPhone(const std::string& /*saveId*/) {
  if (targetPlayer) zvUIDisplay::OpenPhone(targetPlayer);
}

// Only writes saved values to the log. The first counters are read without a user, and the lists
// and keys once for each user from 0 to 4.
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
    // Repeated entries are logged once: hat, hat, cape becomes hat, cape.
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

// The selection's menu

ZV_DESCRIBE(zvUISelectionMenuPanel, "zvCamera.ui") { ZV_OPERATIONS(CharacterSelect, Bail); }

void zvUISelectionMenuPanel::DrawMenu() {
  DressTitle(hTitle, "GAME MENU");
  _resume = AddRow(*this, "Resume ...", "", &Self::ResumeGame);
  _bail = AddRow(*this, "Bail", "", &Self::Bail);
  _goToMenu = AddRow(*this, "Go Main Menu", "", &Self::GoToMenu);
  // Must follow the rows above, since it shows or hides the `_bail` row made there.
  ShowBailWithAvatar();
  selectedElement = 0;
}

// Bailing needs an avatar to give up. The player comes from the layer because `DrawMenu` runs
// before any input has set `targetPlayer`. With no layer or no player the row is hidden.
void zvUISelectionMenuPanel::ShowBailWithAvatar() {
  const Ref<zvPlayer> player = panelLayer ? panelLayer->activePlayer : nullptr;
  if (_bail) _bail->Owner()->SetActive(player && player->hasAvatar());
}

void zvUISelectionMenuPanel::ResetPanel() {
  Base::ResetPanel();
  // Checked again after the base has reset the rows, as the player may have gained or lost an
  // avatar since the menu was drawn.
  ShowBailWithAvatar();
}

void zvUISelectionMenuPanel::ResumeGame(const std::string& /*saveId*/) {
  LogInfo("Reume game");
  const Ref<zvPlayer> player = panelLayer ? panelLayer->activePlayer : nullptr;
  // With an avatar there is play to go back to, so the player's menu closes. Without one, only the
  // layer is hidden. If there is no layer, nothing happens beyond the log line.
  if (player && player->hasAvatar()) return CloseMenu(targetPlayer);
  if (panelLayer) panelLayer->HideLayer();
}

void zvUISelectionMenuPanel::Bail(const std::string& /*saveId*/) { GiveUp(true); }

// The games' menu

ZV_DESCRIBE(zvUIVoverizGamesMenuPanel, "zvCamera.ui") { ZV_OPERATIONS(BackToKiosks, CharacterSelect, Bail, PauseGame); }

// These rows carry save ids, unlike the other menus' rows, but the actions bound here ignore them.
void zvUIVoverizGamesMenuPanel::DrawMenu() {
  DressTitle(hTitle, "VOVERIZ GAMES MENU");
  _resume = AddRow(*this, "Resume", "resume", &Self::ResumeGame);
  _backToKiosks = AddRow(*this, "Return To Kiosks", "kiosks", &Self::BackToKiosks);
  _characterSelect = AddRow(*this, "Character Select", "character_select", &Self::CharacterSelect);
  _bail = AddRow(*this, "Bail", "bail", &Self::Bail);
  _goToMenu = AddRow(*this, "Go Main Menu", "mainmenu", &Self::GoToMenu);
  selectedElement = 0;
}

void zvUIVoverizGamesMenuPanel::BackToKiosks(const std::string& /*saveId*/) { GoBack("BACK TO THE KIOSKS"); }

// The party's menu

ZV_DESCRIBE(zvUIPartyMenuPanel, "zvCamera.ui") {}

// Offers only resuming and leaving, both through inherited actions, so a player here can neither
// bail nor change character from the menu.
void zvUIPartyMenuPanel::DrawMenu() {
  DressTitle(hTitle, "GAME MENU");
  _resume = AddRow(*this, "Resume ...", "", &Self::ResumeGame);
  _goToMenu = AddRow(*this, "Exit To Menu (RAGE QUIT)", "", &Self::GoToMenu);
  selectedElement = 0;
}

}  // namespace game
