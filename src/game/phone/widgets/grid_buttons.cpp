/*
 * Builds a row of icon items from a page element and moves a highlight along it by controls or
 * touch. SetData makes the items from a template, and RenderSelection copies the chosen item's
 * title, description and action into the row, so that PerformAction fires what was rendered last.
 * Rows joined by SetRelatives clear one another's highlights through ClearGroup, but that leaves
 * their selectedItem as it was. An item's highlight is just its background colour, so the last
 * paint call in a sequence decides what is seen.
 */
#include "game/phone/widgets/grid_buttons.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/phone/v_os.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvOSGridButton, "zvDereruz.vPhone") {
  ZV_FIELDS(gridButton, buttonCount, rowParent, moveInterval);
  ZV_OPERATIONS(SetOn, SetOff);
}

ZV_DESCRIBE(zvOSIconGridButtonItem, "zvDereruz.vPhone") {
  ZV_FIELDS(selectedColor, unSelectedColor, chosenSelectedColor, icon, bgImage, flexibleWidth);
}

// The row.

void zvOSGridButton::SetData(const Value& element) {
  ReadSize(element);
  if (titleDisplay) titleDisplay->SetText("Costume name");
  ReadDescription(element, descriptionDisplay);
  ReadIcon(element, icon);
  const Value items = element["buttonlist"];
  // The list can raise the count but not lower it: with a count of 2, one entry still gives 2
  // items, the second with its sprite hidden, and five entries give 5.
  buttonCount = std::max(buttonCount, items.Count());
  for (int index = 0; index < buttonCount && gridButton && rowParent; ++index) {
    const auto item = Instantiate(gridButton, rowParent->Owner())->Get<zvOSIconGridButtonItem>();
    if (!item) continue;
    item->Owner()->SetLocalPose({}, {});
    item->Owner()->SetLocalScale(Vec3(1));
    item->GetRect()->SetAnchoredPosition({0, 0});
    // The phone has to be set before Fill, which finds the icon through OS and hides the sprite
    // without it.
    item->SetTargetOS(OS);
    item->parentButton = this;
    item->selectionId = index;
    gridItems.Add(item);
    if (index < items.Count()) {
      item->Fill(items[index]);
      // Counts the filled items only, because UpdateControls uses this number to keep the controls
      // off the padding items.
      ++activeButtons;
    } else {
      item->HideSprite();
    }
  }
  ReadAction(element, actionType, actionData);
  ReadTextColours(element);
  // Comes after ReadTextColours, so that the row is painted in the element's own colours.
  SetUnselected();
}

void zvOSGridButton::SetRelatives(const List<Ref<zvOSPrefab>>& group) {
  myGroup.Clear();
  for (const auto& widget : group) {
    if (const auto row = widget.As<zvOSGridButton>()) myGroup.Add(row);
  }
}

void zvOSGridButton::SetSelected() {
  if (titleDisplay) {
    titleDisplay->Owner()->SetActive(true);
    titleDisplay->color = selectedTextColor;
  }
  if (bgImage) {
    bgImage->Owner()->SetActive(true);
    bgImage->color = bgSelectedTextColor;
  }
  if (descriptionDisplay) {
    descriptionDisplay->Owner()->SetActive(!descriptionDisplay->GetText().empty());
    descriptionDisplay->color = selectedTextColor;
  }
  // Runs last because the chosen item's texts decide whether the title and description stay
  // visible. If there is no item at selectedItem, the visibility set above stands.
  RenderSelection();
}

void zvOSGridButton::SetUnselected() {
  DeselectAll();
  if (titleDisplay) {
    titleDisplay->Owner()->SetActive(false);
    titleDisplay->color = unSelectedTextColor;
  }
  if (descriptionDisplay) {
    descriptionDisplay->Owner()->SetActive(false);
    descriptionDisplay->color = unSelectedTextColor;
  }
  if (bgImage) {
    bgImage->Owner()->SetActive(bgImage->Owner() == Owner());  // The row's own object stays.
    bgImage->color = bgUnSelectedTextColor;
  }
}

void zvOSGridButton::RenderSelection() {
  // Clearing comes before painting, since the group can include this row and would wipe the new
  // highlight.
  ClearGroup();
  if (!gridItems.HasIndex(selectedItem) || !gridItems[selectedItem]) return;
  const auto& chosen = gridItems[selectedItem];
  // Replaces the action read from the row's own element, which therefore lasts only until an item
  // is rendered.
  actionType = chosen->actionType;
  actionData = chosen->actionData;
  chosen->SetSelected();
  if (titleDisplay) {
    titleDisplay->SetText(chosen->title);
    titleDisplay->Owner()->SetActive(!chosen->title.empty());
  }
  if (descriptionDisplay) {
    descriptionDisplay->SetText(chosen->description);
    descriptionDisplay->Owner()->SetActive(!chosen->description.empty());
  }
}

void zvOSGridButton::ClearGroup() {
  // A row without a group clears itself; otherwise only the rows listed in the group are cleared.
  if (myGroup.IsEmpty()) DeselectAll();
  for (const auto& row : myGroup) {
    if (row) row->DeselectAll();
  }
}

void zvOSGridButton::DeselectAll() {
  for (const auto& item : gridItems) {
    if (item) item->ForceUnSelected();
  }
}

void zvOSGridButton::SetSelectedItem(int index) {
  // The inner max keeps the upper bound at 0 for an empty row, as std::clamp needs bounds in
  // order. With 3 items, an index of 5 becomes 2.
  selectedItem = std::clamp(index, 0, std::max(gridItems.Count() - 1, 0));
}

void zvOSGridButton::HilightSelection() {
  SetSelectedOnPage(Ref<IOSSelectable>(this));
  if (!gridItems.HasIndex(selectedItem) || !gridItems[selectedItem]) return;
  gridItems[selectedItem]->SetSelected();
  gridItems[selectedItem]->SetChosen();
}

// Lights an item in the selected colour without making it the row's selectedItem.
void zvOSGridButton::HilightSelection(int index) {
  SetSelectedOnPage(Ref<IOSSelectable>(this));
  if (gridItems.HasIndex(index) && gridItems[index]) gridItems[index]->SetSelected();
}

void zvOSGridButton::UpdateControls(const Ref<zvPlayer>& player) {
  if (!player || !player->Actions) return;
  const zvPlayerActions& actions = *player->Actions;
  const int before = selectedItem;
  const int held = actions.NavigateLeft.IsHeld() ? -1 : actions.NavigateRight.IsHeld() ? 1 : 0;
  const int pressed = actions.NavigateLeft.WasPressed() ? -1 : actions.NavigateRight.WasPressed() ? 1 : 0;
  // A press moves at once and restarts the timer, while a held direction waits until more than
  // moveInterval has passed. With lastMove at 10 and an interval of 0.3, the next held step comes
  // once the clock is past 10.3.
  if (pressed != 0 || (held != 0 && Clock::Now() - lastMove > moveInterval)) {
    selectedItem += pressed != 0 ? pressed : held;
    lastMove = Clock::Now();
  }
  // A row with no items has nowhere to move to.
  selectedItem = std::clamp(selectedItem, 0, std::max(activeButtons - 1, 0));
  // A step past the end is already clamped back and repaints nothing: with 3 filled items, right
  // from 2 gives 3 and then 2 again.
  if (selectedItem != before && gridItems.HasIndex(selectedItem)) {
    RenderSelection();
    SetSelectedItem(selectedItem);
    HilightSelection();
    SetSelected();
    // SetSelected renders the row again and leaves the item in the plain selected colour, so the
    // chosen colour is put back here.
    if (gridItems[selectedItem]) gridItems[selectedItem]->SetChosen();
  }
  if (actions.Submit.WasPressed()) {
    HilightSelection();
    PerformAction();
  }
}

void zvOSGridButton::SetOn() {
  if (std::exchange(isOn, true)) return;
  if (titleDisplay) titleDisplay->color = selectedTextColor;
  if (bgImage) bgImage->color = bgSelectedTextColor;
}

void zvOSGridButton::SetOff() {
  if (!std::exchange(isOn, false)) return;
  if (titleDisplay) titleDisplay->color = unSelectedTextColor;
  if (bgImage) bgImage->color = bgUnSelectedTextColor;
  if (descriptionDisplay) descriptionDisplay->Owner()->SetActive(false);
}

// The items.

void zvOSIconGridButtonItem::Fill(const Value& item) {
  if (item.Has("iconkey") && OS) {
    const auto collection = OS->GetIconCollection(item["iconkey"].ToText());
    if (collection) SetSprite(collection->GetSprite(item["id"].ToText()));
  } else {
    HideSprite();
  }
  title = item["title"].ToText();
  description = item["description"].ToText();
  ReadAction(item, actionType, actionData);
}

// The index is set before the row's SetSelected, because RenderSelection picks the action and
// texts by it. SetChosen ends the sequence, as that rendering paints over the chosen colour.
void zvOSIconGridButtonItem::Choose() {
  if (!parentButton) return;
  parentButton->ClearGroup();
  parentButton->SetSelectedItem(selectionId);
  parentButton->HilightSelection();
  parentButton->SetSelected();
  SetChosen();
}

void zvOSIconGridButtonItem::SetSelected() {
  if (bgImage) bgImage->color = selectedColor;
}

void zvOSIconGridButtonItem::SetChosen() {
  if (bgImage) bgImage->color = chosenSelectedColor;
}

void zvOSIconGridButtonItem::ForceUnSelected() {
  if (bgImage) bgImage->color = unSelectedColor;
}

// Leaves the row's current item lit. ForceUnSelected makes no such exception, which lets
// ClearGroup dim rows that still remember a selectedItem.
void zvOSIconGridButtonItem::SetUnselected() {
  if (parentButton && parentButton->GetSelectedItem() == selectionId) return;
  ForceUnSelected();
}

void zvOSIconGridButtonItem::HideSprite() {
  if (icon) icon->SetEnabled(false);
}

void zvOSIconGridButtonItem::SetSprite(const Ref<Sprite>& sprite) {
  if (icon) icon->SetSprite(sprite);
}

void zvOSIconGridButtonItem::ButtonBegin(const zvTouchInstance& /*touch*/) {
  Choose();
  if (parentButton) parentButton->PerformAction();
}

void zvOSIconGridButtonItem::LateFrame() { UpdateWidth(); }

void zvOSIconGridButtonItem::UpdateWidth() {
  constexpr float kInset = 3.5f;
  if (!flexibleWidth) return;
  if (!col) col = Get<BoxCollider>();
  if (!col) return;
  const float width = GetRect()->Width();
  Vec3 size = col->Size();
  Vec3 centre = col->Center();
  size.x = width;
  // The box's left edge lands kInset left of the origin: a width of 100 puts the centre at 46.5,
  // so the box runs from -3.5 to 96.5.
  centre.x = width * 0.5f - kInset;
  col->SetSize(size);
  col->SetCenter(centre);
}

}  // namespace game
