#include "game/ui/elements/touch_ui_element.h"

namespace game {

ZV_DESCRIBE(zvTouchUIElement, "zvCamera.ui") {}

void zvTouchUIElement::OnTouchBegin(const zvTouchInstance& touch) {
  if (touch.fingerId == activeFingerId) return;
  Base::OnTouchBegin(touch);
  OnTouchElementBegin();
  OnTouchElementBeginItem(touch);
}

void zvTouchUIElement::OnTouchHeld(const zvTouchInstance& touch) {
  Base::OnTouchHeld(touch);
  OnTouchElementHeld(touch);
}

void zvTouchUIElement::OnTouchReleased(const zvTouchInstance& touch) {
  Base::OnTouchReleased(touch);
  OnTouchElementReleased();
}

void zvTouchUIElement::OnTouchOver(const zvTouchInstance& touch) {
  Base::OnTouchOver(touch);
  OnTouchElementOver();
}

void zvTouchUIElement::OnTouchEnded(const zvTouchInstance& touch) {
  Base::OnTouchEnded(touch);
  OnTouchElementEnded();
}

}  // namespace game
