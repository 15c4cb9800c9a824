/*
 * Shows a kiosk's destinations and passes the player's choice to the kiosk process found above the
 * board. Set-up copies the activity's destinations into the panel and indexes them by id; from
 * then on destinationId ties the parts together. The selector writes it, ShowDestination draws
 * from it, and the start button looks it up again. Starting or leaving the kiosk also hides the
 * layer.
 */
#include "game/ui/menus/kiosk_panels.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/ui/elements/ui_buttons.h"
#include "game/ui/menus/ui_panel_layer.h"

namespace game {

ZV_DESCRIBE(zvUIKioskPanel, "zvCamera.ui") {
  ZV_FIELDS(titleDisplay, descriptionDisplay, displayImage, imageSelector, taskSelector, hButton, hExitButton);
}
ZV_DESCRIBE(zvUIKioskPanelFAPS, "zvCamera.ui") {}

Ref<zvKioskProcess> zvUIKioskPanel::kioskProcess() {
  if (_kioskProcess) return _kioskProcess;
  for (Ref<SceneObject> at = Owner(); at; at = at->Parent()) {
    // Only a successful search is cached, so a board without a process above it searches again on
    // each call.
    if (const Ref<zvKioskProcess> found = at->Get<zvKioskProcess>()) return _kioskProcess = found;
  }
  return nullptr;
}

void zvUIKioskPanel::Initialize() {
  Base::Initialize();
  DisplaySettings();
}

void zvUIKioskPanel::DisplaySettings() {
  if (const Ref<zvKioskProcess> process = kioskProcess(); !process) {
    LogError("kioskProcess - NOT FOUND");
  } else if (const Ref<zvKioskActivity> activity = process->kioskActivity()) {
    // The lists are replaced only when there is an activity; otherwise the board is drawn from
    // what the panel already holds.
    kioskTargets = activity->kioskTargets;
    targetDisplays = activity->targetDisplays();
    if (!targetDisplays.IsEmpty()) destinationId = targetDisplays.First().dataInfo.dataString;
  } else {
    LogError("kioskActivity - NOT FOUND");
  }
  kiosksById = {};
  for (const zvKioskTargetEntry& entry : kioskTargets) kiosksById.TryAdd(entry.id, entry);
  selectorsById = {};
  if (const Ref<zvUIHorizontalSelection> selector =
          DressSelector(imageSelector, "Image SELECT", targetDisplays, kTargetSelector)) {
    selectorsById.Set(std::string(kTargetSelector), selector);
    AddSelectableElement(selector);
    if (!targetDisplays.IsEmpty()) selector->SetSelectedIndexByDataString(targetDisplays.First().dataInfo.dataString);
  }
  _go = DressButton(hButton, "START EVENT", "submit");
  if (_go) {
    AddSelectableElement(_go);
    _go->OnPress.Add(this, &Self::ActivateKiosk);
  }
  _exit = DressButton(hExitButton, "EXIT", "submit");
  if (_exit) {
    AddSelectableElement(_exit);
    _exit->OnPress.Add(this, &Self::ExitKiosk);
  }
  selectedElement = 0;
  ShowDestination();
}

void zvUIKioskPanel::OnChangeSelectorValue(const Ref<zvUISelectableElement>& element) {
  // The selector is recognised by the save id it was dressed with, so DisplaySettings and this
  // test must use the same constant.
  if (element && element->save_id() == kTargetSelector) {
    if (const Ref<zvUIHorizontalSelection> selector = element.As<zvUIHorizontalSelection>()) {
      destinationId = selector->GetSelectedInfo().dataString;
    }
    ShowDestination();
  }
  Base::OnChangeSelectorValue(element);
}

void zvUIKioskPanel::ShowDestination() {
  const zvKioskTargetEntry* entry = kiosksById.Find(destinationId);
  if (titleDisplay) titleDisplay->SetText(entry ? entry->title : "Default Title");
  if (descriptionDisplay) descriptionDisplay->SetText(entry ? entry->description : "Default Description");
  if (displayImage) displayImage->SetSprite(entry ? entry->sprite : nullptr);
}

void zvUIKioskPanel::ActivateKiosk(const std::string& /*saveId*/) {
  if (const zvKioskTargetEntry* entry = kiosksById.Find(destinationId)) {
    const Ref<zvKioskProcess> process = kioskProcess();
    // Without a process nothing starts and the layer stays open.
    if (!process) return;
    // The entry is copied: the activity may change what the panel holds.
    process->ActivateKiosk(zvKioskTargetEntry(*entry));
    if (panelLayer) panelLayer->HideLayer();
    return;
  }
  LogWarning("Attempted to activate kios but not entry {}", destinationId);
  // An id without an entry closes the board, just as the exit button does.
  ExitKiosk("submit");
}

void zvUIKioskPanel::ExitKiosk(const std::string& /*saveId*/) {
  if (const Ref<zvKioskProcess> process = kioskProcess()) process->ExitKiosk();
  // The layer is hidden even when no process was found, so the player can still leave the board.
  if (panelLayer) panelLayer->HideLayer();
}

}  // namespace game
