/*
 * Keeps a column of rows and an index, `selectedElement`, that says which one has the focus. Each
 * input step moves the index by the vertical input, tells the rows about it, and then hands the
 * same input to the focused row. A row can also claim the focus itself through `OnSwitchFocus`.
 * Rows are made in two steps: a `Dress` method copies and labels a template, and
 * `AddSelectableElement` puts the copy in the list. The menu panel builds on this with a row and
 * two keys that lead back to the start menu.
 */
#include "game/ui/elements/ui_panel.h"

#include "game/players/player.h"
#include "game/ui/menus/ui_panel_layer.h"
#include "game/ui/ui_feedback.h"

namespace game {

ZV_DESCRIBE(zvUIPanel, "zvCamera.ui") { ZV_FIELDS(panelID, displayName, contentParent, selectedElement); }

// The flag is set before `Initialize` runs, so a nested call to `Init` does nothing.
void zvUIPanel::Init() {
  if (!std::exchange(inited, true)) Initialize();
}

void zvUIPanel::Initialize() {
  if (!contentParent) contentParent = Rectangle::Of(Owner());
  canvasGroup = GetOrAdd<CanvasGroup>();
  // Rows added before the first `Init` are dropped here, so a panel must be initialised, shown or
  // hidden before it is filled.
  selectableElements.Clear();
}

// `displayStatus` starts at -1, so the first call acts either way; after that, repeating the same
// request does nothing.
void zvUIPanel::SetInFocus(bool focused) {
  if (focused && displayStatus != 1) ShowPanel();
  if (!focused && displayStatus != 0) HidePanel();
}

void zvUIPanel::ShowPanel() {
  Init();
  LogDebug("DISPLAY PANEL {}", panelID);
  GetOrAdd<CanvasGroup>()->SetShown(true);
  displayStatus = 1;
}

void zvUIPanel::HidePanel() {
  Init();
  GetOrAdd<CanvasGroup>()->SetShown(false);
  displayStatus = 0;
}

void zvUIPanel::AddSelectableElement(const Ref<zvUISelectableElement>& element) {
  if (!element) return;
  element->Init();
  element->OnSwitchFocus.Add(this, &Self::OnForceFocus);
  selectableElements.Add(element);
}

void zvUIPanel::ShowSelectableElement(const Ref<zvUISelectableElement>& element) {
  if (element) element->Owner()->SetActive(true);
}

void zvUIPanel::HideSelectableElement(const Ref<zvUISelectableElement>& element) {
  if (element) element->Owner()->SetActive(false);
}

// The rows are told at once rather than in the next input step. An element that is not in the list
// leaves the index as it was.
void zvUIPanel::OnForceFocus(const Ref<zvUISelectableElement>& element) {
  if (element->selected()) return LogError("Already selected {}", element->Name());
  if (selectableElements.Contains(element)) selectedElement = selectableElements.IndexOf(element);
  MarkFocus();
}

void zvUIPanel::ProcessInput(const Ref<zvPlayer>& player) {
  if (!inFocus()) return;
  const float pulse = player->GetPlayerSelectionInput().y;
  // The list runs from the top, so a positive pulse goes down it, to a higher index.
  if (std::abs(pulse) > kUIDeadZone) MoveFocus(pulse > 0 ? 1 : -1);
  UpdateSelectedElementInput(player);
}

void zvUIPanel::MoveFocus(int direction) {
  // From beyond the list, up leads to the last row.
  const int from = Clamp(selectedElement, -1, selectableElements.Count());
  // Empty and inactive rows are stepped over. If the search runs off either end, the focus stays
  // put, so it does not wrap. With 4 rows and an index of 9, `from` is 4 and a step up tries row 3
  // first; from -1, a step down tries row 0.
  for (int row = from + direction; selectableElements.HasIndex(row); row += direction) {
    if (!selectableElements[row] || !selectableElements[row]->Owner()->IsActive()) continue;
    selectedElement = row;
    return;
  }
}

// Every row is told, not just the old and new ones, so an index of -1 takes the focus from them
// all.
void zvUIPanel::MarkFocus() {
  for (int row = 0; row < selectableElements.Count(); ++row) {
    if (const auto element = selectableElements[row]) {
      element->SetSelected(row == selectedElement);
      element->ShowFocus(row == selectedElement);
    }
  }
}

void zvUIPanel::UpdateSelectedElementInput(const Ref<zvPlayer>& player) {
  // `selectedElement` is public, so a value written from outside reaches the rows here.
  MarkFocus();
  if (!selectableElements.HasIndex(selectedElement)) return;
  if (const auto element = selectableElements[selectedElement]) element->ProcessInput(player);
}

// Answers null when there is no template, so callers must check before they touch the row. The
// label is set last, and for a slider row that call also readies its slider.
template <class Row>
Ref<Row> zvUIPanel::Dress(const Ref<Row>& original, std::string_view title, const Ref<Rectangle>& parentRect) {
  if (!original) {
    LogWarning("{} has no template for the row {}", Name(), title);
    return nullptr;
  }
  // `contentParent` is filled in by `Initialize`; until then it may be empty, and the copy goes
  // under the panel's own object.
  const Ref<Rectangle> parent = parentRect ? parentRect : contentParent;
  const Ref<Row> row = Instantiate(original, parent ? parent->Owner() : Owner());
  row->Reset();
  row->SetLabel(title);
  return row;
}

Ref<zvUIHorizontalButton> zvUIPanel::DressButton(const Ref<zvUIHorizontalButton>& original, std::string_view title,
                                                 std::string_view save_id, const Ref<Rectangle>& parentRect) {
  const auto row = Dress(original, title, parentRect);
  if (row) row->SetSaveId(save_id);
  return row;
}

Ref<zvUIHorizontalToggle> zvUIPanel::DressToggle(const Ref<zvUIHorizontalToggle>& original, std::string_view title,
                                                 std::string_view save_id, const Ref<Rectangle>& parentRect) {
  const auto row = Dress(original, title, parentRect);
  if (!row) return row;
  // The id is set before the handler is added, because the handler tells rows apart by it.
  row->SetSaveId(save_id);
  row->OnUpdateSelection.Add(this, &Self::OnUpdateToggle);
  return row;
}

Ref<zvUIHorizontalSlider> zvUIPanel::DressSlider(const Ref<zvUIHorizontalSlider>& original, std::string_view title,
                                                 std::string_view save_id, const Ref<Rectangle>& parentRect) {
  const auto row = Dress(original, title, parentRect);
  if (!row) return row;
  row->SetSaveId(save_id);
  row->OnUpdateSlider.Add(this, &Self::OnChangeSliderValue);
  return row;
}

Ref<zvUIHorizontalSelection> zvUIPanel::DressSelector(const Ref<zvUIHorizontalSelection>& original,
                                                      std::string_view title,
                                                      const List<vSelectionDisplayData>& choices,
                                                      std::string_view save_id, const Ref<Rectangle>& parentRect) {
  // Both lists are filled in one pass, so a label and its data share an index, which the row
  // relies on to look up the chosen data.
  List<std::string> labels;
  List<zvSelectionDataInfo> infos;
  for (const vSelectionDisplayData& choice : choices) {
    labels.Add(choice.label);
    infos.Add(choice.dataInfo);
  }
  const auto row = Dress(original, title, parentRect);
  if (!row) return row;
  row->SetInfo(std::move(infos));
  row->SetLabelText(std::move(labels));
  row->SetSaveId(save_id);
  // Steps of the selector are passed on once the row's own `Init` has linked the two, which
  // `AddSelectableElement` sees to.
  row->OnUpdateValue.Add(this, &Self::OnChangeSelectorValue);
  return row;
}

Ref<zvUIHorizontalTitle> zvUIPanel::DressTitle(const Ref<zvUIHorizontalTitle>& original, std::string_view title,
                                               const Ref<Rectangle>& parentRect) {
  return Dress(original, title, parentRect);
}

ZV_DESCRIBE(zvUIMenuGamePanel, "zvCamera.ui") { ZV_FIELDS(_return); }

void zvUIMenuGamePanel::Initialize() {
  // Must come first: the base clears the list, and would drop the return row if it were added
  // earlier.
  Base::Initialize();
  if (!_return) return;
  _return->SetLabel("Back to Menu");
  AddSelectableElement(_return);
  _return->OnPress.Add(this, &Self::ReturnToMenu);
}

void zvUIMenuGamePanel::ProcessInput(const Ref<zvPlayer>& player) {
  Base::ProcessInput(player);
  // Escape backs out here too, as it does of the phone and the character choice.
  if (player->Actions->Stand.WasPressed() || player->Actions->Menu.WasPressed()) ReturnToMenu();
}

void zvUIMenuGamePanel::ReturnToMenu() {
  // The layer finds the panel by this name; without a layer, nothing happens.
  if (panelLayer) panelLayer->SetSelectedPanelByName("startmenu_panel");
}

}  // namespace game
