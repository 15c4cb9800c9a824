/*
 * Runs a grid of selectable cells: it makes them from files, turns input into row, column and page
 * steps, and scrolls to the selection. UpdateNavigationInput fills the shared input, ResolvePage
 * sets its pageChanged flag, and ResolveSelectedItem uses both, so they must run in that order.
 * Cells live in items, where a cell's id equals its index, and selectedItem points into that list.
 * Derived pickers supply the files, the cells and the effect of a selection.
 */
#include "game/ui/layers/ui_item_selection_layer.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rectangle.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/core/library.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/ui/elements/item_ui_element.h"

namespace game {

ZV_DESCRIBE(zvUIItemSelectionLayer, "zvCamera.ui") {
  ZV_FIELDS(parentRect, itemElement, spacerElement, cols, useSpacer, maximumScrollRows, autoPageNavigation, gridGroup,
            navGridGroup, gridMin, gridMax);
}

void zvUIItemSelectionLayer::Initialize() {
  input.Reset();
  CreateUI();
}

void zvUIItemSelectionLayer::CreateUI() {
  // Scroll returns the content to this place when it is too short to scroll.
  if (parentRect) startAnchor = Vec3(parentRect->AnchoredPosition(), 0);
  LogInfo("Create UI ...");
  for (zvUINavigationHelper* helper : {&itemNavigationHelper, &pageNavigationHelper}) {
    // Held repeats come after 0.6, 0.47, 0.34 and 0.21 seconds, and then every 0.1, since 0.08 is
    // below the minimum.
    helper->minInterval = kRepeatMin;
    helper->maxInterval = kRepeatMax;
    helper->depreciation = kRepeatDepreciation;
    helper->Reset();
  }
}

void zvUIItemSelectionLayer::RenderDisplayList(const List<Ref<zvLibraryFile>>& files, const Type& type) {
  WipeExisting();
  LogInfo("SCANNING ... displayList:{}", files.Count());
  for (const Ref<zvLibraryFile>& file : files) {
    // The type must match exactly, so a file of a derived type is left out.
    if (!file || &file->GetType() != &type) continue;
    const Ref<SceneObject> cell = MakeUIElementObject(file);
    if (!cell) {
      LogInfo("FAILED TO MAKE  :: itemGameObject ");
      continue;
    }
    const Ref<Rectangle> rect = Rectangle::Of(cell);
    cell->SetParent(parentRect ? parentRect->Owner() : Owner(), Keep::LocalPose);
    // The new parent keeps the template's local pose, so position, rotation and scale are reset
    // here.
    cell->SetLocalPosition(Vec3(0));
    rect->SetAnchoredPosition(Vec2(0));
    cell->SetLocalEuler(Vec3(0));
    cell->SetLocalScale(Vec3(1));
    cell->SetActive(true);
    const Ref<zvItemUIElement> element = cell->Get<zvItemUIElement>();
    if (!element) continue;
    element->RenderElement(file);
    element->ConnectInteractivity(this);
    // The count before the add is the cell's index. Skipped files leave no gap, which keeps ids
    // and indices equal.
    element->SetItemId(items.Count());
    items.Add(element);
  }
  currentScrollTarget = startAnchor.y;
}

Ref<SceneObject> zvUIItemSelectionLayer::MakeUIElementObject(const Ref<zvLibraryFile>& file) {
  const Ref<zvLibraryIdentity> identity = file ? file->libraryIdentity() : nullptr;
  return identity ? Instantiate(identity->Owner()) : nullptr;
}

void zvUIItemSelectionLayer::WipeExisting() {
  for (const Ref<zvItemUIElement>& element : items) {
    if (element) element->Remove();
  }
  items.Clear();
}

void zvUIItemSelectionLayer::SetSelectionState(const Ref<zvItemUIElement>& element, bool selected,
                                               bool forceAnimation) {
  if (element) element->ToggleSelectedState(selected, forceAnimation);
}

void zvUIItemSelectionLayer::SetSelectedItem(const Ref<zvItemUIElement>& element) {
  LogError("Set SeLECTED ITEM ");
  if (!element) return;
  for (int i = 0; i < items.Count(); ++i) {
    if (!items[i]) continue;
    if (items[i]->itemId() == element->itemId()) {
      SetSelectionState(items[i], true, true);
      selectedItem = i;
    } else {
      SetSelectionState(items[i], false, false);
    }
  }
}

// Moves only the index. Unlike SetSelectedItem, it changes no cell's look.
void zvUIItemSelectionLayer::SetFocusItem(const Ref<zvItemUIElement>& element) {
  LogError("Set SeLECTED ITEM ");
  if (!element) return;
  const int index =
      items.IndexWhere([&](const Ref<zvItemUIElement>& item) { return item && item->itemId() == element->itemId(); });
  if (index >= 0) selectedItem = index;
}

void zvUIItemSelectionLayer::UpdateSelected(int newSelected, bool forceAnimation) {
  bool found = false;
  for (int i = 0; i < items.Count(); ++i) {
    if (i == newSelected) {
      selectedItem = i;
      found = true;
      SetSelectionState(items[i], true, forceAnimation);
    } else {
      SetSelectionState(items[i], false, false);
    }
  }
  // After a change to a shorter list, an old index such as 9 of 4 cells falls back to 0.
  if (!found && newSelected >= 1) selectedItem = 0;
}

// There is no upper limit here, but a step left from page 0 stays at 0 and counts as no change.
void zvUIItemSelectionLayer::ResolvePage() {
  const int page = std::max(currentPage + input.page, 0);
  input.pageChanged = page != currentPage;
  if (input.pageChanged) UpdateSelectedPage(page);
}

int zvUIItemSelectionLayer::ClampSelection(int index) const {
  // An empty grid gives 0, because the upper bound isn't allowed to fall to -1.
  return std::clamp(index, 0, std::max(items.Count() - 1, 0));
}

// Needs cols above 0, which both callers check. With 14 items in 6 columns there are (14 + 5) / 6
// = 3 rows, the last 14 - 12 = 2 long. From item 8, in row 1, a step of 1 gives row 2 with length
// 2.
zvUIItemSelectionLayer::Row zvUIItemSelectionLayer::TargetRow(int rows) const {
  const int count = items.Count();
  const int rowCount = (count + cols - 1) / cols;
  const int lastLength = count - cols * (rowCount - 1);
  const int row = std::clamp(selectedItem / cols + rows, 0, std::max(rowCount - 1, 0));
  return {row, row == rowCount - 1 ? lastLength : cols};
}

void zvUIItemSelectionLayer::UpdateNavigationInput(const Ref<zvPlayer>& player) {
  input.navH = 0;
  input.navV = 0;
  input.page = 0;
  if (!player || !player->Actions) return;
  const zvPlayerActions& actions = *player->Actions;
  const bool down = actions.NavigateDown.WasPressed();
  const bool up = actions.NavigateUp.WasPressed();
  const bool left = actions.NavigateLeft.WasPressed();
  const bool right = actions.NavigateRight.WasPressed();
  input.navV += (down ? 1 : 0) - (up ? 1 : 0);
  input.navH += (right ? 1 : 0) - (left ? 1 : 0);
  if (down || up || left || right) {
    // A press restarts the repeat timing, so a held stick doesn't add a step right after it.
    itemNavigationHelper.Reset();
  } else if (itemNavigationHelper.Ready()) {
    const Vec2 stick = actions.Navigate.Value();
    // Rows count downward while the stick's y points up, hence the opposite signs.
    if (stick.y >= 1) input.navV -= 1;
    if (stick.y <= -1) input.navV += 1;
    if (stick.x >= 1) input.navH += 1;
    if (stick.x <= -1) input.navH -= 1;
  }

  bool pageLeft = false;
  bool pageRight = false;
  if (autoPageNavigation) {
    if (input.navH != 0 && cols > 0) {
      const int column = selectedItem % cols;
      // The length is that of the row reached after the vertical step. In a last row of 2, a step
      // right from column 1 gives 2, which is past the end and turns the page.
      const int length = TargetRow(input.navV).length;
      const int moved = column + input.navH;
      pageLeft = moved < 0;
      pageRight = moved >= length;
      // The step is spent on the page turn and must not move the column as well.
      if (pageLeft || pageRight) input.navH = 0;
    }
  } else {
    pageLeft = actions.PageLeft.WasPressed();
    pageRight = actions.PageRight.WasPressed();
  }
  if (input.pageRequest < 0) pageLeft = true;
  if (input.pageRequest > 0) pageRight = true;
  // Cleared once read, so one request turns one page.
  input.pageRequest = 0;

  if (pageLeft || pageRight) {
    if (pageLeft) input.page = -1;
    if (pageRight) input.page = 1;
    pageNavigationHelper.Reset();
    return;
  }
  if (!autoPageNavigation && pageNavigationHelper.Ready()) {
    const float page = actions.Page.Value();
    if (page >= 1) input.page = 1;
    if (page <= -1) input.page = -1;
  }
}

void zvUIItemSelectionLayer::ResolveSelectedItem() {
  if (items.IsEmpty() || cols <= 0) {
    LogError("no items in the itemcount ");
    return;
  }
  const Row row = TargetRow(input.navV);
  int column = selectedItem % cols + input.navH;
  // Columns wrap within the row: left from column 0 goes to the last one, and right from the last
  // goes to 0. Stepping from column 4 into a row of 2 also lands on 0.
  if (column < 0) column = row.length - 1;
  // After a page turn the selection enters from the near side: the row's last column when paging
  // left, its first when paging right.
  if (input.pageChanged && autoPageNavigation && input.page != 0) column = input.page < 0 ? row.length - 1 : 0;
  if (column >= row.length) column = 0;
  const int index = ClampSelection(row.row * cols + column);
  // A turned page has new cells, so the selection is applied even if the index is the same.
  if (index != selectedItem || (input.pageChanged && autoPageNavigation)) UpdateSelected(index, input.pageChanged);
  Scroll();
}

void zvUIItemSelectionLayer::Scroll() {
  if (!parentRect) return;
  const Ref<Rectangle> canvasRect = canvas ? Rectangle::Of(canvas->Owner()) : GetRectTransform();
  const float h = canvasRect->Height();
  const Ref<zvItemUIElement> selected = items.HasIndex(selectedItem) ? items[selectedItem] : nullptr;
  const Ref<zvItemUIElement> last = items.IsEmpty() ? nullptr : items.Last();
  const float s = selected ? Rectangle::Of(selected->Owner())->AnchoredPosition().y : 0;
  const float l = last ? Rectangle::Of(last->Owner())->AnchoredPosition().y : 0;
  // Cell heights are negative downward, so this is the scroll that centres the selection, plus 50.
  // With h 800, s -1000 and l -2000, o is 650, q is 200 and m is 1300. The target is then kept
  // between 450 and 950, and a selection moving inside that band doesn't scroll the grid.
  const float o = -h / 2 - s + 50;
  const float q = h / 4;
  const float m = -l - h + 100;
  const float low = std::max(o - q, 0.0f);
  const float high = std::min(o + q + 100, m);
  float target = currentScrollTarget;
  bool capped = true;
  if (target < low) {
    target = low;
  } else {
    target = std::min(target, high);
    if (target < 0) {
      target = 0;
      // In a short grid m is negative and drags the target below 0. It is set to 0 and left
      // uncapped, because m would pull it down again.
      capped = false;
    }
  }
  if (capped) target = std::min(target, m);
  currentScrollTarget = target;

  const Ref<CanvasScaler> scaler = canvasScaler();
  if (scaler && parentRect->Height() > scaler->referenceResolution.y) {
    const Vec2 at = parentRect->AnchoredPosition();
    const float d = target - at.y;
    if (d != 0) {
      // The speed follows the distance and eases off within 10 units. At a delta of 0.02, a
      // distance of 100 moves 10 and a distance of 5 moves 0.25.
      const float step = 5 * d * std::min(std::abs(d) / 10, 1.0f) * Clock::Delta();
      parentRect->SetAnchoredPosition({at.x, at.y + step});
    }
  } else {
    parentRect->SetAnchoredPosition({startAnchor.x, startAnchor.y});
  }
}

void zvUIItemSelectionLayer::UpdateDisplay() {
  if (gridGroup) {
    const float width = Rectangle::Of(gridGroup->Owner())->Width();
    // A width of 350 gives cells of 300 / 3 = 100, and wider or narrower grids stop at the two
    // limits.
    const float size = std::clamp((width - 50) / 3, gridMin, gridMax);
    if (size != gridGroup->CellSize().x) gridGroup->SetCellSize(Vec2(size));
    if (navGridGroup) navGridGroup->SetCellSize({gridGroup->CellSize().x, 60});
  }
  for (const Ref<zvItemUIElement>& element : items) {
    if (element) element->UpdateDisplay();
  }
}

void zvUIItemSelectionLayer::ShowLayer() {
  if (const Ref<CanvasGroup> group = Get<CanvasGroup>()) {
    group->SetAlpha(1);
    group->SetInteractable(true);
    group->SetBlocksRays(true);
  }
  Base::ShowLayer();
}

void zvUIItemSelectionLayer::HideLayer() {
  if (const Ref<CanvasGroup> group = Get<CanvasGroup>()) {
    // Zero alpha only makes the layer invisible. The next two calls keep it from taking touches
    // meant for what lies behind it.
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRays(false);
  }
  Base::HideLayer();
}

}  // namespace game
