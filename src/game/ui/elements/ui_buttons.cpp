#include "game/ui/elements/ui_buttons.h"

#include "engine/canvas/text.h"
#include "engine/render/sprite.h"
#include "game/players/player.h"
#include "game/ui/elements/touch_ui_element.h"
#include "game/ui/ui_feedback.h"

namespace game {

ZV_DESCRIBE(zvUIButtonElement, "zvCamera.ui") { ZV_FIELDS(OnPress); }

void zvUIButtonElement::OnButtonReleased() {
  OnPress();
  Base::OnButtonReleased();
}

ZV_DESCRIBE(zvUIHorizontalButton, "zvCamera.ui") { ZV_FIELDS(OnPress, image, description); }

void zvUIHorizontalButton::SetDescription(std::string_view text) { ShowText(description, text); }

void zvUIHorizontalButton::SetSprite(const Ref<Sprite>& sprite) {
  if (image) image->SetSprite(sprite);
}

void zvUIHorizontalButton::ProcessInput(const Ref<zvPlayer>& player) {
  if (player->Actions->Submit.WasPressed()) OnPress(save_id());
}

void zvUIHorizontalButton::OnButtonReleased() {
  Base::OnButtonReleased();
  LogDebug("Click button");
  OnPress(save_id());
}

ZV_DESCRIBE(zvUIHoldButton, "zvCamera.ui") {
  ZV_FIELDS(OnButtonPressed, buttonImage, buttonSprite, buttonHilite, activateHoldTime, inputType);
}

void zvUIHoldButton::Initialize() {
  _isHeld = false;
  Base::Initialize();
  if (buttonImage) buttonImage->SetSprite(buttonSprite);
  if (buttonHilite) buttonHilite->SetFillAmount(0);
}

void zvUIHoldButton::OnButtonOver() {
  LogDebug("OVERE ");
  _rollTime->Restart();
  if (!selected()) SetSelected(true);
}

void zvUIHoldButton::OnButtonReleased() {
  Base::OnButtonReleased();
  OnButtonPressed(this);
}

void zvUIHoldButton::ProcessInput(const Ref<zvPlayer>& player) {
  constexpr float kTouchFocusSeconds = 0.5f;
  if (_rollTime->Seconds() > kTouchFocusSeconds && selected()) SetSelected(false);

  const zvPlayerActions& actions = *player->Actions;
  if (!actions.Stand.IsHeld() && !actions.Menu.IsHeld()) _buttonReset = true;
  if (!_buttonReset) return;

  const ButtonAction* action = inputType == "Back" ? &actions.Stand : inputType == "Menu" ? &actions.Menu : nullptr;
  const float gauge = FollowHold(action && action->IsHeld(), action && action->WasPressed());
  if (buttonHilite) buttonHilite->SetFillAmount(selected() ? 1 : gauge);
}

float zvUIHoldButton::FollowHold(bool held, bool pressed) {
  if (activateHoldTime <= 0) {
    if (pressed) OnButtonPressed(this);
    return pressed ? 1 : 0;
  }
  if (!std::exchange(_isHeld, held)) _holdTime->Restart();
  if (!held) return 0;
  if (_holdTime->Seconds() > activateHoldTime) {
    OnButtonPressed(this);
    _holdTime->Restart();
    _isHeld = false;
  }
  return Clamp01(_holdTime->Seconds() / activateHoldTime);
}

ZV_DESCRIBE(zvUISimpleButton, "zvCamera.ui") { ZV_FIELDS(OnPress, touchUIElement); }

void zvUISimpleButton::Started() {
  if (!touchUIElement) touchUIElement = GetInChildren<zvTouchUIElement>();
  if (touchUIElement) touchUIElement->OnTouchElementReleased.Add(this, &Self::OnButtonReleased);
}

}  // namespace game
