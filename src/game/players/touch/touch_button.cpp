/*
 * Turns touch callbacks into buttonState and the picture that goes with it. Callbacks mark that
 * input has arrived, and LateFrame uses up the mark, releasing a button that is not a toggle when
 * there was none.
 */
#include "game/players/touch/touch_button.h"

#include "engine/canvas/image.h"

namespace game {

ZV_DESCRIBE(zvTouchButton, "") {
  ZV_FIELDS(target, useToggle, idleSprite, touchSprite, idleColor, touchColor, lockedColor, image);
  ZV_OPERATIONS(PressButton, ReleaseButton, SetLocked);
}

void zvTouchButton::Created() {
  if (!image) image = Get<Image>();
  SetIdle();
}

// The mark is cleared for toggles too. On other buttons a lone PressButton outlasts one LateFrame
// and is undone by the next.
void zvTouchButton::LateFrame() {
  // A finger that is lifted somewhere else sends nothing, so silence means released.
  if (std::exchange(_receivedInput, false) || useToggle) return;
  buttonState = false;
  SetIdle();
}

void zvTouchButton::Draw(const Ref<Sprite>& sprite, Color color) {
  if (!image) return;
  image->SetSprite(sprite);
  image->color = color;
}

void zvTouchButton::SetIdle() {
  Draw(idleSprite, idleColor);
  activeFingerId = kNoFinger;
}

void zvTouchButton::SetLeadSprite(const Ref<Sprite>& sprite) {
  if (idleSprite == sprite) return;
  idleSprite = touchSprite = sprite;
  // The colour is not changed, so a button under a finger keeps its touched tint.
  if (image) image->SetSprite(sprite);
}

void zvTouchButton::PressButton() {
  buttonState = true;
  _receivedInput = true;
  SetSelected();
}

void zvTouchButton::ReleaseButton() {
  buttonState = false;
  _receivedInput = true;
  SetIdle();
}

void zvTouchButton::OnTouchBegin(const zvTouchInstance& /*touch*/) {
  if (useToggle && buttonState) {
    ReleaseButton();
  } else {
    PressButton();
  }
}

void zvTouchButton::OnTouchReleased(const zvTouchInstance& /*touch*/) {
  if (!useToggle) ReleaseButton();
}

// A finger that slides on lights the button up but does not set buttonState.
void zvTouchButton::OnTouchOver(const zvTouchInstance& /*touch*/) {
  _receivedInput = true;
  SetSelected();
}

void zvTouchButton::ShowControl() {
  if (!IsEnabled()) Base::ShowControl();
}

void zvTouchButton::HideControl() {
  if (!IsEnabled()) return;
  LogError("HIDE CONTENT {}", Name());
  // A toggle keeps its state while hidden, but any other button must not come back pressed.
  if (!useToggle) buttonState = false;
  Base::HideControl();
}

}  // namespace game
