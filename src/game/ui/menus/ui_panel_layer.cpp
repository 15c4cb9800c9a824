/*
 * Shows one page from a list of panels and passes the player's input to it. Paging goes through
 * TurnTo, which clamps the index and gives focus to the page with that number, while choosing by
 * name sets the focus directly. Input waits until the press that opened the layer is released.
 */
#include "game/ui/menus/ui_panel_layer.h"

#include "game/players/player.h"
#include "game/ui/elements/ui_panel.h"

namespace game {

ZV_DESCRIBE(zvUIPanelLayer, "zvCamera.ui") {
  ZV_FIELDS(panels, navigationEnabled);
  ZV_OPERATIONS(SetSelectedPanelByName);
}

void zvUIPanelLayer::Initialize() {
  if (!panels.IsEmpty()) InitPanels();
}

void zvUIPanelLayer::UpdateLayerData(const std::shared_ptr<zvUILayerData>& data) {
  Base::UpdateLayerData(data);
  _awaitingRelease = HoldsOpeningPress();
  LogDebug("UPDATE  Panel LAYER DATA");
}

bool zvUIPanelLayer::HoldsOpeningPress() const {
  const bool hasActions = activePlayer && activePlayer->Actions;
  return hasActions && (activePlayer->Actions->Submit.IsHeld() || activePlayer->Actions->Stand.IsHeld());
}

void zvUIPanelLayer::UpdateInteraction() {
  // Once the press is let go, the flag stays false until UpdateLayerData runs again, so later
  // presses pass straight through.
  if (_awaitingRelease && HoldsOpeningPress()) return;
  _awaitingRelease = false;
  ProcessInput(activePlayer);
}

void zvUIPanelLayer::HideLayer() {
  Base::HideLayer();
  TurnTo(0);
}

void zvUIPanelLayer::DeactivateLayer() {
  Base::DeactivateLayer();
  TurnTo(0);
}

void zvUIPanelLayer::InitPanels() {
  for (int page = 0; page < panels.Count(); ++page) {
    panels[page]->panelLayer = this;
    panels[page]->Init();
    // TurnTo below finds the page to focus by this number, so it has to be set first.
    panels[page]->selectionId = page;
  }
  TurnTo(0);
  for (const Ref<zvUIPanel>& panel : panels) {
    if (panel->inFocus()) panel->ResetPanel();
  }
}

void zvUIPanelLayer::SetSelectedPanelByName(std::string_view nameId) {
  LogDebug("attempt to go to panel {}", nameId);
  for (const Ref<zvUIPanel>& panel : panels) {
    // Without a match, selected keeps its old value, but ProcessInput sends that page nothing
    // because it is out of focus.
    const bool matches = panel->panelID == nameId;
    panel->SetInFocus(matches);
    if (matches) selected = panel->selectionId;
  }
}

void zvUIPanelLayer::UpdatePanelSelection() {
  ClampSelected();
  for (const Ref<zvUIPanel>& panel : panels) panel->SetInFocus(panel->selectionId == selected);
}

Ref<zvUIPanel> zvUIPanelLayer::selectedPanel() {
  ClampSelected();
  if (panels.HasIndex(selected)) return panels[selected];
  LogDebug("zvUIPanelLayer :: Panel not found {}", selected);
  return nullptr;
}

void zvUIPanelLayer::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player || !player->Actions) return;
  if (navigationEnabled && player->Actions->PageLeft.WasPressed()) {
    LogDebug("TAB ::page left ");
    TurnTo(selected - 1);
  }
  if (navigationEnabled && player->Actions->PageRight.WasPressed()) {
    LogDebug("TAB ::page right ");
    TurnTo(selected + 1);
  }
  const Ref<zvUIPanel> panel = selectedPanel();
  if (panel && panel->inFocus()) panel->ProcessInput(player);
}

void zvUIPanelLayer::TurnTo(int page) {
  // Paging stops at the ends and does not wrap: with three pages, 3 is clamped back to 2 and -1 to
  // 0.
  selected = page;
  UpdatePanelSelection();
}

}  // namespace game
