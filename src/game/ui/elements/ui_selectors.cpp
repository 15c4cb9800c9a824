/*
 * Lets the player step through labels and tells listeners which one is chosen. Every change of
 * index goes through `SetIndex`, whose event drives the row, its picture and any separate sprite
 * display, whether the player or code made the change. The row keeps data beside the labels,
 * matched by position, so choices must be supplied before an index can be set.
 */
#include "game/ui/elements/ui_selectors.h"

#include "engine/animation/animator.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"
#include "game/players/player.h"
#include "game/ui/ui_feedback.h"

namespace game {

ZV_DESCRIBE(zvUIHorizontalSelector, "zvCamera.ui") {
  ZV_FIELDS(onValueChanged, defaultIndex, elements, label, labelHelper, leftButton, rightButton);
}

// Shows the default label without moving the index or raising an event. It runs again whenever
// `SetLabelText` supplies choices, hence `AddOnce` for the buttons.
void zvUIHorizontalSelector::Init() {
  ShowText(label, LabelAt(defaultIndex));
  ShowText(labelHelper, LabelAt(defaultIndex));
  if (leftButton) leftButton->OnPress.AddOnce(this, &Self::PreviousClick);
  if (rightButton) rightButton->OnPress.AddOnce(this, &Self::ForwardClick);
}

void zvUIHorizontalSelector::SetIndex(int newIndex) {
  if (!elements.HasIndex(newIndex)) return;
  // Stored before the event, so a listener that asks for the current choice gets the new one.
  // Setting the same index again still raises it.
  _index = newIndex;
  OnUpdateSelection(newIndex);
  ShowText(label, GetCurrentValue());
}

void zvUIHorizontalSelector::SetIndexByString(std::string_view name) {
  for (int place = 0; place < elements.Count(); ++place) {
    // The search goes on after a match, so duplicate labels each raise the event and the last one
    // stays. Without a match the index is kept.
    if (elements[place] == name) SetIndex(place);
  }
}

void zvUIHorizontalSelector::ProcessInput(const Ref<zvPlayer>& player) {
  const float pulse = player->GetPlayerSelectionInput().x;
  if (pulse < -kUIDeadZone) PreviousClick();
  if (pulse > kUIDeadZone) ForwardClick();
}

void zvUIHorizontalSelector::Step(int direction, std::string_view animation) {
  if (elements.IsEmpty()) return;
  // The old text must be copied before `SetIndex` overwrites it.
  if (label) ShowText(labelHelper, label->GetText());
  // Adding the count keeps the sum from going negative. With 4 choices, back from 0 gives (0 - 1 +
  // 4) % 4 = 3, and forward from 3 gives 8 % 4 = 0. The check for an empty list prevents a
  // division by zero.
  SetIndex((_index + direction + elements.Count()) % elements.Count());
  onValueChanged();
  if (const Ref<Animator> animator = Get<Animator>()) animator->PlayFrom(animation, 0);
}

ZV_DESCRIBE(zvSelectionDataInfo, "zvCamera.ui") { ZV_FIELDS(dataString, data, image); }

ZV_DESCRIBE(vSelectionDisplayData, "zvCamera.ui") { ZV_FIELDS(label, dataInfo); }

ZV_DESCRIBE(zvUIHorizontalSelection, "zvCamera.ui") { ZV_FIELDS(selector, elements); }

void zvUIHorizontalSelection::Initialize() {
  Base::Initialize();
  if (selector) selector->OnUpdateSelection.Add(this, &Self::OnSelectionValueChanged);
}

// Raises no event and leaves the selector's index where it was.
void zvUIHorizontalSelection::SetLabelText(List<std::string> labels) {
  elements = std::move(labels);
  if (!selector) return;
  selector->elements = elements;
  selector->Init();
}

void zvUIHorizontalSelection::SetSelectedIndex(int id) {
  if (selector) selector->SetIndex(id);
}

void zvUIHorizontalSelection::SetSelectedIndexByDataString(std::string_view data) {
  LogError("attempt to set default value {}", data);
  if (!selector) return;
  // Data strings take precedence; labels are tried only when none matches.
  const int match = info.IndexWhere([&](const zvSelectionDataInfo& each) { return each.dataString == data; });
  if (match >= 0) return SetSelectedIndex(match);
  selector->SetIndexByString(data);
}

void zvUIHorizontalSelection::SetDisplayByString(std::string_view name) {
  if (name == "default") return SetSelectedIndex(0);
  if (selector) selector->SetIndexByString(name);
}

zvSelectionDataInfo zvUIHorizontalSelection::GetSelectedInfo() const {
  if (selector && info.HasIndex(selector->index())) return info[selector->index()];
  // Also the answer when there is no selector. With 3 labels but 2 data entries, index 2 ends
  // here.
  return {"default", -1, nullptr};
}

void zvUIHorizontalSelection::ProcessInput(const Ref<zvPlayer>& player) {
  if (selected() && selector) selector->ProcessInput(player);
}

ZV_DESCRIBE(zvUIHorizontalImageSelector, "zvCamera.ui") { ZV_FIELDS(imageDisplay, defaultImage); }

void zvUIHorizontalImageSelector::Initialize() {
  Base::Initialize();
  if (selector) selector->OnUpdateSelection.Add(this, &Self::UpdateSelection);
}

void zvUIHorizontalImageSelector::UpdateSelection(int id) {
  if (imageDisplay) imageDisplay->SetSprite(GetDisplaySprite(id));
}

ZV_DESCRIBE(zvUISelectorDisplay, "zvCamera.ui") { ZV_FIELDS(displayImage, displayElements, targetSelector); }

void zvUISelectorDisplay::Started() {
  if (targetSelector) targetSelector->OnUpdateSelection.Add(this, &Self::UpdateSelection);
}

void zvUISelectorDisplay::UpdateSelection(int selection) {
  // A choice without a place in the list keeps the previous sprite, whereas the image row falls
  // back to `defaultImage`.
  if (displayImage && displayElements.HasIndex(selection)) displayImage->SetSprite(displayElements[selection]);
}

}  // namespace game
