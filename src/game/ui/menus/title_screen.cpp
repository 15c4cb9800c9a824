/*
 * Runs the title screen and the small panels around it. The title waits a second, then takes one
 * button press or touch; either ends in ExitScene, which writes the platform defaults and opens
 * the start menu while PhysicsStep fades the loading pictures in. The disclaimer and exit panels
 * share one row whose press reaches a virtual Continue, and the about page ties its buttons to web
 * addresses.
 */
#include "game/ui/menus/title_screen.h"

#include "engine/app/application.h"
#include "engine/app/web_address.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "engine/render/quality.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/players/touch/screen_input.h"
#include "game/save/save_system.h"
#include "game/ui/ui_camera_manager.h"

namespace game {
namespace {

constexpr float kReadySeconds = 1;  ///< Before this the title takes no input.
constexpr float kFadeSeconds = 0.8f;
// Longer than the fade, so the pictures stand at their end alpha for about 0.2 seconds before
// hasLeft is set.
constexpr float kLeaveSeconds = 1;

}  // namespace

ZV_DESCRIBE(zvLoadingImageBlender, "zvCamera.ui") { ZV_FIELDS(_parent, im, startBlend, endBlend); }

void zvLoadingImageBlender::Rewind() const {
  if (!im) return;
  im->color.a = startBlend;
  im->FieldsChanged();
  if (_parent) _parent->SetActive(false);
}

void zvLoadingImageBlender::Blend(float seconds) const {
  if (!im) return;
  // With a blend from 0 to 1, 0.4 seconds gives an alpha of 0.5; the min holds the end value from
  // 0.8 seconds on.
  im->color.a = startBlend + std::min(seconds / kFadeSeconds, 1.0f) * (endBlend - startBlend);
  im->FieldsChanged();
  if (_parent) _parent->SetActive(true);
}

ZV_DESCRIBE(zvUIStartScreenLayer, "zvCamera.ui") {
  ZV_FIELDS(menuDestination, loadingScreens, activateOnReady, deactivateOnReady);
  ZV_OPERATIONS(ExitScene);
}

void zvUIStartScreenLayer::ShowLayer() {
  Quality::SetLevel(0);
  Base::ShowLayer();
  launchTime = Clock::Now();
  exitScene = false;
  for (const Ref<SceneObject>& object : deactivateOnReady) {
    if (object) object->SetActive(true);
  }
  for (const Ref<SceneObject>& object : activateOnReady) {
    if (object) object->SetActive(false);
  }
  for (const zvLoadingImageBlender& image : loadingScreens) image.Rewind();
}

void zvUIStartScreenLayer::UpdateInteraction() {
  if (isListeningForInput || openTime->Seconds() <= kReadySeconds) return;
  for (const Ref<SceneObject>& object : deactivateOnReady) {
    if (object) object->SetActive(false);
  }
  for (const Ref<SceneObject>& object : activateOnReady) {
    if (object) object->SetActive(true);
  }
  isListeningForInput = true;
  // isListeningForInput, set just above, makes later calls return at the top, so the handler is
  // not added a second time.
  Input::Get().OnAnyButton.AddOnce(this, &Self::OnAnyButton);
}

void zvUIStartScreenLayer::OnAnyButton() {
  Input::Get().OnAnyButton.Remove(this, &Self::OnAnyButton);
  const Ref<InputDevice> device = Input::ActiveDevice();
  ExitMenu(device ? device->Name() : "");
}

void zvUIStartScreenLayer::Disabled() {
  Base::Disabled();
  // Drops a handler still waiting for a press, so that a disabled title is not called; Input may
  // be gone by then, hence the check.
  if (Input::Exists()) Input::Get().OnAnyButton.Remove(this, &Self::OnAnyButton);
}

void zvUIStartScreenLayer::ExitMenu(std::string_view control) {
  LogInfo("Button {} was pressed", control);
  ExitScene();
}

void zvUIStartScreenLayer::ExitScene() {
  // A button and a touch can both arrive here; the first one wins, so the fade timer is not
  // restarted and the menu is not opened twice.
  if (exitScene) return;
  exitTime().Restart();
  exitScene = true;
  zvSaveSystem::SetPlatformDefaults();
  zvUICameraManager::OpenSystemScreen("start_game_menu");
}

void zvUIStartScreenLayer::PhysicsStep() {
  // Touch is polled below and does not come through OnAnyButton, so it needs its own one-second
  // wait, counted from ShowLayer.
  if (Clock::Now() - launchTime < kReadySeconds) return;
  if (exitScene) {
    destination = zvSceneNavigator::voveriz();
    if (!hasLeft) {
      const float seconds = exitTime().Seconds();
      for (const zvLoadingImageBlender& image : loadingScreens) image.Blend(seconds);
      if (seconds > kLeaveSeconds) {
        LogInfo("I wanna leave the scene ");
        hasLeft = true;
      }
    }
  } else {
    destination = menuDestination;
    if (zvScreenInput::GetInputCount() > 0) ExitMenu("");
  }
  Base::PhysicsStep();
}

ZV_DESCRIBE(zvUIDisclaimerPanel, "zvCamera.ui") { ZV_FIELDS(hButton, _submit); }

void zvUIDisclaimerPanel::Initialize() {
  Base::Initialize();
  _submit = DressButton(hButton, label(), "");
  AddSelectableElement(_submit);
  // Continue is virtual, so the exit panel, which inherits this row, quits on the same press.
  if (_submit) _submit->OnPress.Add(this, &Self::Continue);
  selectedElement = 0;
}

void zvUIDisclaimerPanel::ShowPanel() {
  Base::ShowPanel();
  selectedElement = 0;
}

void zvUIDisclaimerPanel::Continue(const std::string& /*saveId*/) {
  HidePanel();
  zvSceneNavigator::GoToScene("ZQ_Title_Screen");
}

ZV_DESCRIBE(zvUIExitPanel, "zvCamera.ui") {}

void zvUIExitPanel::Continue(const std::string& /*saveId*/) {
  HidePanel();
  LogInfo("exiting the game here ...");
  Application::Get().Quit();
}

ZV_DESCRIBE(zvInfoButtonLink, "zvCamera.ui") { ZV_FIELDS(title, display, link, button); }

ZV_DESCRIBE(zvUIAboutPanel, "zvCamera.ui") { ZV_FIELDS(hButton, linkButtons); }

void zvUIAboutPanel::Initialize() {
  Base::Initialize();
  for (const zvInfoButtonLink& entry : linkButtons) {
    if (!entry.button) continue;
    entry.button->Reset();
    entry.button->SetSprite(entry.display);
    entry.button->SetLabel(entry.title);
    AddSelectableElement(entry.button);
    // The address is captured by value, so a later press does not depend on the loop's reference
    // to the entry.
    entry.button->OnPress.Add([link = entry.link](const std::string& /*saveId*/) {
      LogInfo("BUTTON IS PRESSED ");
      OpenWebAddress(link);
    });
  }
}

void zvUIAboutPanel::ShowPanel() {
  Base::ShowPanel();
  selectedElement = 0;
}

void zvUIAboutPanel::Continue(const std::string& /*saveId*/) { HidePanel(); }

}  // namespace game
