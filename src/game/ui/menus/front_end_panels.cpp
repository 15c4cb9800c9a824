/*
 * Runs the menu panels that lead a player out of the menus and into a scene, along with the panel
 * for picking an avatar. Each panel sets up its rows in `Initialize` and binds a member function
 * to each row's press. A press then either switches the layer to another page or asks for a scene,
 * mostly through `Leave`. The panels share the saved settings: the two that start play with a
 * choice of controls write the multi flag and apply the quality tier before the load, and only
 * once the scene is known to exist.
 */
#include "game/ui/menus/front_end_panels.h"

#include "engine/render/quality.h"
#include "game/avatar/selection/player_avatar_selection_system.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/save/save_system.h"
#include "game/ui/menus/menu_layers.h"
#include "game/ui/menus/player_menu_manager.h"
#include "game/ui/ui_feedback.h"

namespace game {

// `Play` and `GoPartyMode` ask this before they write any setting, so a refused scene leaves the
// saved settings as they were.
bool CanLeaveFor(std::string_view scene) {
  if (World::CanLoadScene(scene)) return true;
  LogWarning("This build has no scene {}", scene);
  return false;
}

namespace {

/// Hides the panel and loads the scene, through the main menu's fade when there is one.
void Leave(zvUIPanel& panel, std::string_view scene, const Ref<zvUIMainMenuLayer>& fade = nullptr) {
  // The test must come before `HidePanel`, or a missing scene would leave the player with no panel
  // to choose from.
  if (!CanLeaveFor(scene)) return;
  panel.HidePanel();
  // With a fade, the layer takes over the load, and returning here keeps the scene from being
  // requested a second time.
  if (fade) return fade->GoDestination(scene);
  zvSceneNavigator::GoToScene(scene);
}

/// The stored tier becomes the engine's level as play starts.
void ApplyQualityTier() {
  // Indexed by tier minus one: tiers 1 and 2 both give level 2, tier 3 gives `kLevels[2]`, which
  // is 3, and tier 4 gives 4.
  constexpr int kLevels[] = {2, 2, 3, 4};
  const int tier = zvSaveSystem::GetSettingInteger(zvSaveSystem::GAMESETTINGS_QUALITY_TIER, 2);
  // A tier outside 1 to 4, such as 0 or 5, leaves the engine's level untouched instead of reading
  // past the table.
  if (tier >= 1 && tier <= std::ssize(kLevels)) Quality::SetLevel(kLevels[tier - 1]);
}

// For rows that the panel already holds as members. A row that is not set is returned as it is and
// gets neither a place in the panel nor an action.
template <class Panel>
Ref<zvUIHorizontalButton> LabelRow(Panel& panel, const Ref<zvUIHorizontalButton>& row, std::string_view label,
                                   void (Panel::*action)(const std::string&)) {
  if (!row) return row;
  row->Reset();
  row->SetLabel(label);
  panel.AddSelectableElement(row);
  row->OnPress.Add(&panel, action);
  return row;
}

// For rows made from a template: `Panel` must have an `hButton` member, which `DressButton` is
// given. The action is bound only when a row came back.
template <class Panel>
Ref<zvUIHorizontalButton> DressRow(Panel& panel, std::string_view label, std::string_view saveId,
                                   void (Panel::*action)(const std::string&)) {
  const auto row = panel.DressButton(panel.hButton, label, saveId);
  panel.AddSelectableElement(row);
  if (row) row->OnPress.Add(&panel, action);
  return row;
}

void CloseMenu(const Ref<zvPlayer>& player) { zvPlayerMenuManager::CloseMenuOf(player); }

}  // namespace

ZV_DESCRIBE(zvUIStartGameMenuGridPanel, "zvCamera.ui") {
  ZV_FIELDS(hButton, hTitle, hToggle, topLeft, topRight, bottomLeft, bottomRight, topLeftButton, topRightButton,
            bottomLeftButton, bottomRightButton);
  ZV_OPERATIONS(PlayGame, PartyMode, Settings, AboutGame);
}

// The order of these calls numbers the cells that `StepGrid` moves between: 0 top left, 1 top
// right, 2 bottom left, 3 bottom right.
void zvUIStartGameMenuGridPanel::Initialize() {
  Base::Initialize();
  LabelRow(*this, topLeftButton, "Play Game", &Self::PlayGame);
  LabelRow(*this, topRightButton, "Party Mode", &Self::PartyMode);
  LabelRow(*this, bottomLeftButton, "Settings", &Self::Settings);
  LabelRow(*this, bottomRightButton, "About", &Self::AboutGame);
  // No cell has the focus at first; the first push of the stick, or `ResetPanel`, picks one.
  selectedElement = -1;
}

void zvUIStartGameMenuGridPanel::ResetPanel() {
  Base::ResetPanel();
  for (const Ref<zvUISelectableElement>& row : selectableElements) {
    if (row) row->Reset();
  }
  selectedElement = 0;
}

void zvUIStartGameMenuGridPanel::ProcessInput(const Ref<zvPlayer>& player) {
  // Stored before the input is handled, because the press actions receive only a save id and must
  // read the player from here.
  targetPlayer = player;
  StepGrid(player);
}

// Moves the focus by direction and not by list order. Each move names a fixed target cell and
// nothing wraps, so a held stick comes to rest at the edge: holding right from cell 0 reaches 1
// and stays there.
void zvUIStartGameMenuGridPanel::StepGrid(const Ref<zvPlayer>& player) {
  const Vec2 stick = player->GetPlayerMoveInput();
  const Vec2 pulse = player->GetPlayerSelectionInput();
  // Down counts as positive, as the selection input already does.
  const float x = stick.x != 0 ? stick.x : pulse.x;
  // The stick reports up as positive, so its sign is turned: a stick y of -1 becomes 1, which is
  // down. The selection input counts only while the stick's axis is exactly 0.
  const float y = stick.y != 0 ? -stick.y : pulse.y;
  const bool right = x > kUIDeadZone, left = x<-kUIDeadZone, down = y> kUIDeadZone, up = y < -kUIDeadZone;
  // Cells lie in rows of two, so the one beneath is two further on: 0 leads to 2 and 1 to 3. Only
  // valid for the top row.
  const auto below = [](int cell) { return cell + 2; };

  // From no focus, any push at all picks a cell, even one inside the dead zone, which lands on 0.
  // Right and down together give 1, then 1 + 2 = 3.
  if ((x != 0 || y != 0) && selectedElement < 0) {
    selectedElement = right ? 1 : 0;
    if (down) selectedElement = below(selectedElement);
  } else {
    // In the top row the two tests run one after the other, so a diagonal crosses in a single
    // call: right and down from 0 sets 1, then 3.
    switch (selectedElement) {
      case 0:
        if (right) selectedElement = 1;
        if (down) selectedElement = below(selectedElement);
        break;
      case 1:
        if (left) selectedElement = 0;
        if (down) selectedElement = below(selectedElement);
        break;
      case 2:
        // The sideways test comes first so that a diagonal is not taken for a plain up: from 2,
        // right and up goes to 1, while up alone goes to 0.
        if (right)
          selectedElement = up ? 1 : 3;
        else if (up)
          selectedElement = 0;
        break;
      case 3:
        if (left)
          selectedElement = up ? 0 : 2;
        else if (up)
          selectedElement = 1;
        break;
      default: break;
    }
  }
  // Runs on every call, whether or not the focus moved, and after the move so that it works with
  // the new selection.
  UpdateSelectedElementInput(player);
}

// This and the next three actions stay in the menu: they switch the layer to a page by its name,
// and do nothing when the panel has no layer.
void zvUIStartGameMenuGridPanel::PlayGame(const std::string& /*saveId*/) {
  if (panelLayer) panelLayer->SetSelectedPanelByName("game_panel");
}

void zvUIStartGameMenuGridPanel::PartyMode(const std::string& /*saveId*/) {
  if (panelLayer) panelLayer->SetSelectedPanelByName("partymode_panel");
}

void zvUIStartGameMenuGridPanel::Settings(const std::string& /*saveId*/) {
  if (panelLayer) panelLayer->SetSelectedPanelByName("settings_panel");
}

void zvUIStartGameMenuGridPanel::AboutGame(const std::string& /*saveId*/) {
  if (panelLayer) panelLayer->SetSelectedPanelByName("aboutgame_panel");
}

void zvUIStartGameMenuGridPanel::GoToMenu(const std::string& /*saveId*/) {
  LogInfo("Go To Menu");
  CloseMenu(targetPlayer);
  zvSceneNavigator::GoToScene("V2_MainMenu");
}

void zvUIStartGameMenuGridPanel::CharacterSelect(const std::string& /*saveId*/) {
  LogInfo("Character select screen ");
  CloseMenu(targetPlayer);
  // The player is unset until the first `ProcessInput`, hence the test.
  if (targetPlayer) targetPlayer->CharacterSelect();
}

void zvUIStartGameMenuGridPanel::Bail(const std::string& /*saveId*/) {
  LogInfo("Go To Menu");
  CloseMenu(targetPlayer);
  // The flag is the one that `GiveUp` in the game menus calls `selecting`.
  if (targetPlayer) targetPlayer->Suicide(true);
}

ZV_DESCRIBE(zvUIPlayGamePanel, "zvCamera.ui") {
  ZV_FIELDS(hButton, _playTouch, _playController);
  ZV_OPERATIONS(PlayTouch, PlayController);
}

void zvUIPlayGamePanel::Initialize() {
  Base::Initialize();
  LabelRow(*this, _playTouch, "Use Touch Controls", &Self::PlayTouch);
  LabelRow(*this, _playController, "Use Controller", &Self::PlayController);
  selectedElement = 0;
}

// The focus goes back to the first row at each showing, so the last choice is not remembered.
void zvUIPlayGamePanel::ShowPanel() {
  Base::ShowPanel();
  selectedElement = 0;
}

void zvUIPlayGamePanel::PlayTouch(const std::string& /*saveId*/) { Play(false); }

void zvUIPlayGamePanel::PlayController(const std::string& /*saveId*/) { Play(true); }

// Both rows end here and differ only in the flag that is saved. The scene is checked first, then
// the quality and the flag are set, and only then is the load requested, so the town starts with
// both in place.
void zvUIPlayGamePanel::Play(bool allowMulti) {
  const std::string town = zvSceneNavigator::voveriz();
  if (!CanLeaveFor(town)) return;
  ApplyQualityTier();
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, allowMulti);
  Leave(*this, town);
}

ZV_DESCRIBE(zvUIPartyModePanel, "zvCamera.ui") {
  ZV_FIELDS(hButton, _playVsMode);
  ZV_OPERATIONS(GoPartyMode);
}

void zvUIPartyModePanel::Initialize() {
  Base::Initialize();
  LabelRow(*this, _playVsMode, "Connect 2 controllers to play!", &Self::GoPartyMode);
  selectedElement = 0;
}

void zvUIPartyModePanel::ShowPanel() {
  Base::ShowPanel();
  selectedElement = 0;
}

// Follows the same order as `Play`, but the multi flag is always true here, since this mode needs
// two controllers.
void zvUIPartyModePanel::GoPartyMode(const std::string& /*saveId*/) {
  constexpr std::string_view kScene = "Character_Select_Core";
  if (!CanLeaveFor(kScene)) return;
  HidePanel();
  ApplyQualityTier();
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
  zvSceneNavigator::GoToScene(kScene);
}

ZV_DESCRIBE(zvUIPartyPanel, "zvCamera.ui") {
  ZV_FIELDS(hButton);
  ZV_OPERATIONS(DeathMatch, Continue);
}

void zvUIPartyPanel::Initialize() {
  Base::Initialize();
  _deathmatch = DressRow(*this, "Enter [Beta]", "", &Self::DeathMatch);
  selectedElement = 0;
}

void zvUIPartyPanel::ShowPanel() {
  Base::ShowPanel();
  selectedElement = 0;
}

// Leads to the same scene as `GoPartyMode`, but leaves the quality level and the saved multi flag
// as they stand.
void zvUIPartyPanel::DeathMatch(const std::string& /*saveId*/) { Leave(*this, "Character_Select_Core"); }

void zvUIPartyPanel::Continue(const std::string& /*saveId*/) { Leave(*this, zvSceneNavigator::voveriz()); }

ZV_DESCRIBE(zvUIPlayPanel, "zvCamera.ui") {
  ZV_FIELDS(hButton, parentLayer);
  ZV_OPERATIONS(Continue, Summer, LockDown);
}

void zvUIPlayPanel::Initialize() {
  Base::Initialize();
  _submit = DressRow(*this, "Visit Voveriz", "voveriz", &Self::Continue);
  _summer = DressRow(*this, "Game Island", "summergames", &Self::Summer);
  _lockdown = DressRow(*this, "Lockdown", "lockdown", &Self::LockDown);
  selectedElement = 0;
}

void zvUIPlayPanel::ShowPanel() {
  Base::ShowPanel();
  selectedElement = 0;
}

void zvUIPlayPanel::Continue(const std::string& /*saveId*/) { Go(zvSceneNavigator::voveriz()); }

void zvUIPlayPanel::Summer(const std::string& /*saveId*/) { Go(zvSceneNavigator::summergamesisland()); }

void zvUIPlayPanel::LockDown(const std::string& /*saveId*/) { Go(zvSceneNavigator::lockdown()); }

// The three rows differ only in their scene. Without a `parentLayer` the scene loads directly,
// with no fade.
void zvUIPlayPanel::Go(const std::string& scene) { Leave(*this, scene, parentLayer); }

ZV_DESCRIBE(zvUIPlayPanelV2, "zvCamera.ui") {
  ZV_FIELDS(hButton);
  ZV_OPERATIONS(Continue, PartyMode);
}

void zvUIPlayPanelV2::Initialize() {
  Base::Initialize();
  _submit = DressRow(*this, "Start Game", "", &Self::Continue);
  selectedElement = 0;
}

void zvUIPlayPanelV2::ShowPanel() {
  Base::ShowPanel();
  selectedElement = 0;
}

void zvUIPlayPanelV2::ProcessInput(const Ref<zvPlayer>& player) {
  // A panel out of focus must not move its selection or react to the player's buttons.
  if (!inFocus()) return;
  const zvPlayerActions& actions = *player->Actions;
  const float y = player->GetPlayerMoveInput().y;
  // Here the stick's y is used unturned, so down is negative, unlike in `StepGrid`. The stick
  // counts only together with a press of its action. Up and down in the same call cancel out to 0.
  int step = actions.NavigateDown.WasPressed() || (y < -kUIDeadZone && actions.Down.WasPressed()) ? 1 : 0;
  if (actions.NavigateUp.WasPressed() || (y > kUIDeadZone && actions.Up.WasPressed())) --step;
  // Stops at both ends: with three rows, a step down from 2 gives min(3, 2) = 2. The lower bound
  // is applied last, so an empty list gives max(0, -1) = 0 and not -1.
  if (step != 0) selectedElement = std::max(0, std::min(selectedElement + step, selectableElements.Count() - 1));
  UpdateSelectedElementInput(player);
}

void zvUIPlayPanelV2::Continue(const std::string& /*saveId*/) { Leave(*this, zvSceneNavigator::voveriz()); }

void zvUIPlayPanelV2::PartyMode(const std::string& /*saveId*/) { Leave(*this, "Party_Mode_CharacterSelect"); }

ZV_DESCRIBE(zvArenaEntry, "zvCamera.ui") { ZV_FIELDS(_name, _scene, sprite); }

ZV_DESCRIBE(zvUIArenaPanel, "zvCamera.ui") {
  ZV_FIELDS(hButton, _arenas, parentLayer);
  ZV_OPERATIONS(Press);
}

// Adds one row per arena in list order. `Press` relies on this, as it uses a row's index to find
// its arena.
void zvUIArenaPanel::Initialize() {
  Base::Initialize();
  for (const zvArenaEntry& arena : _arenas) {
    const auto row = DressRow(*this, arena._name, "", &Self::Press);
    if (row) row->SetSprite(arena.sprite);
  }
  selectedElement = 0;
}

void zvUIArenaPanel::ShowPanel() {
  Base::ShowPanel();
  selectedElement = 0;
}

// The rows carry no save id, so the arena is found by looking for the selected row. The first one
// found wins and ends the search.
void zvUIArenaPanel::Press(const std::string& /*saveId*/) {
  for (int row = 0; row < selectableElements.Count(); ++row) {
    // Rows that are missing, not selected, or beyond the end of `_arenas` are passed over, which
    // keeps the lookup below in range.
    if (!selectableElements[row] || !selectableElements[row]->selected() || row >= _arenas.Count()) continue;
    const std::string& scene = _arenas[row]._scene.sceneName;
    LogInfo("I want to load scene :{}", scene);
    return Leave(*this, scene, parentLayer);
  }
}

ZV_DESCRIBE(zvSelectAvatarPanel, "zvCamera.ui") {
  ZV_FIELDS(hButton);
  ZV_OPERATIONS(MakeChoice);
}

void zvSelectAvatarPanel::Initialize() {
  Base::Initialize();
  // Without a template there is nothing to dress, so no row is added and the selection stays as
  // the base left it.
  if (!hButton) return;
  _chooseSelect = DressRow(*this, "Choose", "choose", &Self::MakeChoice);
  selectedElement = 0;
}

void zvSelectAvatarPanel::MakeChoice(const std::string& /*saveId*/) {
  LogInfo("choice made");
  // Looked up at each press instead of being kept. If the system or the layer is missing, the
  // press leaves only its log line.
  const auto system = FindInScenes<zvPlayerAvatarSelectionSystem>();
  if (system && panelLayer) system->PlayerSelectRequest(panelLayer->activePlayer);
}

}  // namespace game
