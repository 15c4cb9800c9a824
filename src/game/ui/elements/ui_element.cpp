#include "game/ui/elements/ui_element.h"

#include "engine/canvas/text.h"
#include "game/ui/elements/touch_ui_element.h"
#include "game/ui/ui_feedback.h"

namespace game {

ZV_DESCRIBE(zvUIElement, "zvCamera.ui") { ZV_FIELDS(label); }

void zvUIElement::Init() {
  if (!std::exchange(inited, true)) Initialize();
}

void zvUIElement::SetLabel(std::string_view title) { ShowText(label, title); }

void zvUIElement::ResetRectTransform(const Ref<Rectangle>& rectangle) {
  rectangle->Owner()->SetLocalPose(Vec3(0), kIdentity);
  rectangle->Owner()->SetLocalScale(kOne);
  rectangle->SetAnchoredPosition(Vec2(0));
  rectangle->SetPivot(Vec2(0.5f));
}

ZV_DESCRIBE(zvUIHorizontalTitle, "zvCamera.ui") {}

void zvUIHorizontalTitle::ResetRectTransform(const Ref<Rectangle>& rectangle) {
  Base::ResetRectTransform(rectangle);
  rectangle->SetPivot({0, 0.5f});
}

ZV_DESCRIBE(zvUISelectableElement, "zvCamera.ui") { ZV_FIELDS(forceStateOnly, _save_id, touchUIElement, focusMark); }

void zvUISelectableElement::Initialize() {
  if (!touchUIElement) return;
  touchUIElement->OnTouchElementOver.Add(this, &Self::OnButtonOver);
  touchUIElement->OnTouchElementBegin.Add(this, &Self::OnButtonBegin);
  touchUIElement->OnTouchElementHeld.Add(this, &Self::OnButtonHeld);
  touchUIElement->OnTouchElementReleased.Add(this, &Self::OnButtonReleased);
}

void zvUISelectableElement::SetSelectableState(zvSelectableState state) {
  if (std::exchange(_selectableState, state) != state) StateChange();
}

void zvUISelectableElement::SetSelected(bool isSelected) {
  _selected = isSelected;
  UpdateSelectedValue(isSelected);
}

void zvUISelectableElement::UpdateSelectedValue(bool /*isSelected*/) {
  if (!forceStateOnly && _selectableState != zvSelectableState::LOCKED) Rest();
}

void zvUISelectableElement::ForceSelectedState(bool isSelected) {
  _selected = isSelected;
  Rest();
  StateChange();
}

void zvUISelectableElement::ShowFocus(bool hasFocus) {
  if (focusMark) focusMark->SetActive(hasFocus);
}

void zvUISelectableElement::OnButtonOver() {
  if (forceStateOnly) return;
  LogDebug("OVERE ");
  if (!selected()) OnSwitchFocus(this);
}

void zvUISelectableElement::OnButtonHeld(const zvTouchInstance& /*touch*/) {
  if (!forceStateOnly) SetSelectableState(zvSelectableState::PRESSED);
}

void zvUISelectableElement::OnButtonReleased() {
  if (!forceStateOnly) Rest();
}

}  // namespace game
