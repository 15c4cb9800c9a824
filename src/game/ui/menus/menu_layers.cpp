/*
 * Runs the layers of the menus: showing and hiding them, turning their pages, and handing input to
 * the page in focus. Paging menus share PageAndProcess, which changes the selected index and then
 * calls the virtual UpdatePanelSelection, so a layer can add its own work to a page change. The
 * main menu does so: its bar buttons take their lit state from the pages, and the camera then
 * moves to the shot of the lit page. Leaving the main menu is timed: GoDestination starts a clock,
 * and PhysicsStep blends the loading images until it asks for the scene.
 */
#include "game/ui/menus/menu_layers.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/layout_group.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_grip.h"
#include "game/camera/camera_manager.h"
#include "game/camera/view_location_manager.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/player.h"
#include "game/ui/elements/ui_panel.h"

namespace game {
namespace {

// The clock must pass this value, not just reach it, before the scene is asked for.
constexpr float kLeaveSeconds = 1;

void ShowGroup(const Ref<SceneObject>& owner, bool shown) {
  // The owner must exist; an object without a canvas group is left as it is.
  if (const Ref<CanvasGroup> group = owner->Get<CanvasGroup>()) group->SetShown(shown);
}

/// Paging whatever the navigation says, then the focused page.
void PageAndProcess(zvUIPanelLayer& layer, bool& firstTimeBar, const Ref<zvPlayer>& player) {
  if (!player || !player->Actions) return;
  // UpdatePanelSelection follows each change of the index and may be given one outside the pages:
  // a left press on page 0 makes it -1.
  if (player->Actions->PageLeft.WasPressed()) {
    LogDebug("TAB ::page left ");
    --layer.selected;
    layer.UpdatePanelSelection();
  }
  if (player->Actions->PageRight.WasPressed()) {
    LogDebug("TAB ::page right ");
    ++layer.selected;
    layer.UpdatePanelSelection();
  }
  // std::exchange clears the flag as it reads it, so this extra update runs in the first step that
  // has a player's actions and not again.
  if (std::exchange(firstTimeBar, false)) layer.UpdatePanelSelection();
  // Looked up after the paging, so a page turned in this step is the one asked about focus and
  // input.
  const Ref<zvUIPanel> panel = layer.selectedPanel();
  if (panel && panel->inFocus()) panel->ProcessInput(player);
}

}  // namespace

ZV_DESCRIBE(zvUIMenuPanelLayer, "zvCamera.ui") { ZV_FIELDS(joltBug, firstTimeBar); }

void zvUIMenuPanelLayer::ShowLayer() {
  ShowGroup(Owner(), true);
  if (joltBug) {
    constexpr float kWidth = 800;
    // Any other width first becomes 800; after that the showings alternate between 801 and 800.
    // Setting 800 each time would leave nothing changed to lay out.
    joltBug->SetPreferredWidth(joltBug->PreferredWidth() == kWidth ? kWidth + 1 : kWidth);
  }
  // Called by name rather than through Base, so an override in zvUIPanelLayer would not run here.
  zvUICameraLayer::ShowLayer();
}

void zvUIMenuPanelLayer::HideLayer() {
  ShowGroup(Owner(), false);
  zvUICameraLayer::HideLayer();
  selected = 0;
  UpdatePanelSelection();
}

void zvUIMenuPanelLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  Base::UpdateLayerData(data);
  InitPanels();
}

void zvUIMenuPanelLayer::ProcessInput(const Ref<zvPlayer>& player) { PageAndProcess(*this, firstTimeBar, player); }

ZV_DESCRIBE(zvUIGameMenuLayer, "zvCamera.ui") {}
ZV_DESCRIBE(zvUIVoverizGamesMenuLayer, "zvCamera.ui") {}
ZV_DESCRIBE(zvUICharacterSelectMenuLayer, "zvCamera.ui") {}

ZV_DESCRIBE(zvUIKioskMenuLayer, "zvCamera.ui") { ZV_FIELDS(firstTimeBar); }

void zvUIKioskMenuLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  Base::UpdateLayerData(data);
  InitPanels();
}

void zvUIKioskMenuLayer::ProcessInput(const Ref<zvPlayer>& player) { PageAndProcess(*this, firstTimeBar, player); }

ZV_DESCRIBE(zvUIPartyMenuLayer, "zvCamera.ui") {}

void zvUIPartyMenuLayer::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player || !player->Actions) return;
  const Ref<zvUIPanel> panel = selectedPanel();
  if (panel && panel->inFocus()) panel->ProcessInput(player);
}

ZV_DESCRIBE(zvUIStartGameMenuLayer, "zvCamera.ui") {}

void zvUIStartGameMenuLayer::InitPanels() {
  for (const Ref<zvUIPanel>& panel : panels) {
    // The panels' own objects are switched on first, so the base set-up meets none that is itself
    // turned off.
    if (panel) panel->Owner()->SetActive(true);
  }
  Base::InitPanels();
}

ZV_DESCRIBE(zvUIStartSettingsLayer, "zvCamera.ui") {}

ZV_DESCRIBE(zvUISelectCharacterInGameLayer, "zvCamera.ui") {}

void zvUISelectCharacterInGameLayer::ShowLayer() {
  ShowGroup(Owner(), true);
  Base::ShowLayer();
}

void zvUISelectCharacterInGameLayer::HideLayer() {
  ShowGroup(Owner(), false);
  Base::HideLayer();
}

void zvUISelectCharacterInGameLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  Base::UpdateLayerData(data);
  InitPanels();
}

ZV_DESCRIBE(zvMainMenuPanelNavigation, "zvCamera.ui") {
  ZV_FIELDS(underline, panel, panelLayer, cameraTargetPosition, cameraTargetRotation, animatingCamera);
}

void zvMainMenuPanelNavigation::StateChange() {
  Base::StateChange();
  if (selectableState() == zvSelectableState::PRESSED) ForceSelected();
}

void zvMainMenuPanelNavigation::UpdateDisplay() { SetSelected(panel && panel->inFocus()); }

void zvMainMenuPanelNavigation::ForceSelected() {
  // The button does not light itself. The main menu's SetSelectedPanelByName updates the whole
  // bar, which brings control back to UpdateDisplay on each button.
  if (panelLayer && panel) panelLayer->SetSelectedPanelByName(panel->panelID);
}

ZV_DESCRIBE(zvUIMainMenuLayer, "zvCamera.ui") {
  ZV_FIELDS(barContent, barGroup, menuButton, navLogo, useNavLogo, loadingScreens);
  ZV_OPERATIONS(GoDestination);
}

void zvUIMainMenuLayer::InitPanels() {
  // Fetched before CreateBar, whose bar update already tries to move the camera to the current
  // page's shot.
  viewManager = zvViewLocationManager::GetManagerById("mainmenu");
  Base::InitPanels();
  CreateBar();
}

void zvUIMainMenuLayer::CreateBar() {
  // The flag is set before any work, so a later InitPanels adds no second set of buttons, and a
  // layer without a template does not try again.
  if (std::exchange(barCreated, true)) return;
  if (navLogo) navLogo->SetActive(useNavLogo);
  barElements.Clear();
  if (barGroup) barGroup->SetExpandWidth(true);
  if (!menuButton) return;
  for (const Ref<zvUIPanel>& panel : panels) {
    const auto button = Instantiate(menuButton, barContent ? barContent->Owner() : Owner());
    button->Reset();
    button->SetLabel(panel->displayName);
    button->panel = panel;
    button->panelLayer = this;
    button->Init();
    barElements.Add(button);
  }
  UpdateBarDisplay();
}

void zvUIMainMenuLayer::UpdatePanelSelection() {
  // The base goes first because the buttons read the pages' focus, which the base call may change.
  Base::UpdatePanelSelection();
  UpdateBarDisplay();
}

void zvUIMainMenuLayer::SetSelectedPanelByName(std::string_view nameId) {
  Base::SetSelectedPanelByName(nameId);
  UpdateBarDisplay();
}

void zvUIMainMenuLayer::UpdateBarDisplay() {
  for (const Ref<zvMainMenuPanelNavigation>& button : barElements) {
    if (button) button->UpdateDisplay();
  }
  // This comes last, since the camera follows the selected state that the loop has just given the
  // buttons.
  UpdateViewCameraPosition();
}

void zvUIMainMenuLayer::UpdateViewCameraPosition() {
  std::optional<std::string> pageId;
  for (const Ref<zvMainMenuPanelNavigation>& button : barElements) {
    // If several buttons are lit the last one decides. With none, as before the bar exists, the
    // camera stays where it is.
    if (button && button->IsSelected() && button->panel) pageId = button->panel->panelID;
  }
  if (!pageId) return;
  if (!viewManager) return LogDebug("no view manager");
  const zvViewLocation* location = viewManager->GetViewLocationById(*pageId);
  if (!location || !location->viewLocation) return LogDebug("no view location");
  const Ref<zvCameraComponent> camera = zvCameraManager::GetPrimaryCamera();
  const Ref<zvCameraGrip> grip = camera ? camera->GetCurrentGrip() : nullptr;
  if (!grip) return LogDebug("no Camera...");
  grip->ResetDisplayTime();
  grip->Owner()->SetPosition(location->viewLocation->Position());
  grip->Owner()->SetRotation(location->viewLocation->Rotation());
}

void zvUIMainMenuLayer::ProcessInput(const Ref<zvPlayer>& player) {
  if (exitScene) return LogDebug("wants to exit scene ");
  if (!player) return LogDebug("UNIVERSAL PLAYER IS NULL ");
  PageAndProcess(*this, firstTimeBar, player);
}

void zvUIMainMenuLayer::GoDestination(std::string_view scene) {
  if (barGroup) barGroup->Owner()->SetActive(false);
  // Each call restarts the clock, so a second call before the scene is asked for begins the fade
  // again, with the new destination.
  exitTime().Restart();
  exitScene = true;
  destination = scene;
}

void zvUIMainMenuLayer::ShowLayer() {
  Base::ShowLayer();
  for (const zvLoadingImageBlender& image : loadingScreens) image.Rewind();
}

void zvUIMainMenuLayer::PhysicsStep() {
  // hasLeft limits this to one scene request, since the step may go on running while the scene
  // loads.
  if (exitScene && !hasLeft) {
    const float seconds = exitTime().Seconds();
    for (const zvLoadingImageBlender& image : loadingScreens) image.Blend(seconds);
    if (seconds > kLeaveSeconds) {
      LogError("I wanna leave the scene ");
      hasLeft = true;
      zvSceneNavigator::GoToScene(destination);
    }
  }
  Base::PhysicsStep();
}

}  // namespace game
