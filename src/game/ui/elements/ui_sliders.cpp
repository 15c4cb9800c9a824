/*
 * Keeps the value in the engine's slider and changes it from sticks, keys, code or a dragging
 * finger. None of these reports the change directly: `Frame` compares the value with `lastValue`,
 * raises the event and writes the texts, and the row passes the event on with itself attached.
 * Dragging is split too, with the hold noting the finger and `LateFrame` applying its movement.
 */
#include "game/ui/elements/ui_sliders.h"

#include "engine/canvas/text.h"
#include "game/players/player.h"
#include "game/players/touch/screen_input.h"
#include "game/ui/ui_feedback.h"

namespace game {

ZV_DESCRIBE(zvUISlider, "zvCamera.ui") {
  ZV_FIELDS(valueText, popupValueText, usePercent, showValue, showPopupValue, useRoundValue, popupCanvasGroup,
            mainSlider);
}

void zvUISlider::Init() {
  // Until this has run, a slider not assigned in the template reads as 0 and ignores changes. The
  // row calls it from `SetLabel`.
  mainSlider = Get<Slider>();
  if (valueText && !showValue) valueText->SetEnabled(false);
  if (popupValueText && !showPopupValue) popupValueText->SetEnabled(false);
}

void zvUISlider::ProcessInput(const Ref<zvPlayer>& player) {
  const float move = player->GetPlayerMoveInput().x;
  // A held stick adds its deflection on each call, so 0.5 asks for half a unit; a key press asks
  // for one whole unit.
  if (std::abs(move) > kUIDeadZone) ShiftValue(move);
  if (player->Actions->NavigateLeft.WasPressed()) ShiftValue(-1);
  if (player->Actions->NavigateRight.WasPressed()) ShiftValue(1);
}

void zvUISlider::ForceValue(int value) {
  if (mainSlider) mainSlider->SetValue(static_cast<float>(value));
}

void zvUISlider::ShiftValue(float amount) {
  if (mainSlider) mainSlider->SetValue(GetValue() + amount);
}

void zvUISlider::Frame() {
  // Both texts and the slider are required: if one is missing, no change is reported either.
  if (!valueText) return LogDebug("no value text ");
  if (!popupValueText) return LogDebug("no popupValueText text ");
  if (!mainSlider) return LogDebug("no mainSlider text ");
  if (showPopupValue && popupCanvasGroup) popupCanvasGroup->SetEnabled(selected);

  const float value = GetValue();
  if (value != static_cast<float>(lastValue)) {
    lastValue = RoundToInt(value);
    OnUpdateSlider(lastValue);
  }
  // The nested braces take the number of decimals. A value of 42.7 with percent reads "42.7%", or
  // "43%" when rounded.
  const std::string text = fmt::format("{:.{}f}{}", value, useRoundValue ? 0 : 1, usePercent ? "%" : "");
  ShowText(valueText, text);
  ShowText(popupValueText, text);
}

ZV_DESCRIBE(zvUIHorizontalSlider, "zvCamera.ui") { ZV_FIELDS(slider); }

void zvUIHorizontalSlider::Initialize() {
  Base::Initialize();
  if (slider) slider->OnUpdateSlider.Add(this, &Self::UpdateSliderValue);
}

void zvUIHorizontalSlider::SetSaveId(std::string_view id) {
  Base::SetSaveId(id);
  if (slider) slider->save_id = id;
}

void zvUIHorizontalSlider::SetLabel(std::string_view title) {
  Base::SetLabel(title);
  if (slider) slider->Init();
}

void zvUIHorizontalSlider::SetSliderValue(int value) {
  if (slider) slider->ForceValue(value);
}

void zvUIHorizontalSlider::ProcessInput(const Ref<zvPlayer>& player) {
  if (slider) slider->ProcessInput(player);
}

void zvUIHorizontalSlider::StateChange() {
  Base::StateChange();
  // The slider uses this copy of the focus to decide whether its popup shows.
  if (slider) slider->selected = selected();
}

void zvUIHorizontalSlider::OnButtonHeld(const zvTouchInstance& touch) {
  Base::OnButtonHeld(touch);
  _activeFingerId = touch.fingerId;
}

void zvUIHorizontalSlider::OnButtonReleased() {
  Base::OnButtonReleased();
  _activeFingerId = -1;
}

void zvUIHorizontalSlider::LateFrame() {
  constexpr float kRange = 100;
  // A finger that lifts beside the row sends no release, so each frame's hold must name it anew.
  const int finger = std::exchange(_activeFingerId, -1);
  const zvTouchInstance* touch = finger >= 0 ? zvScreenInput::GetTouchInstance(finger) : nullptr;
  const float width = touch && slider ? slider->GetRect().width : 0;
  // Covers no finger, no slider and a fill without width, which would divide by zero. Dropping the
  // remainder lets the next drag start afresh.
  if (width <= 0) {
    _dragRemainder = 0;
    return;
  }
  // Crossing the full width is worth 100. From 40, a finger moving 0.3 a frame gives 40.3, then
  // 40.6, which rounds to 41 and carries -0.4 onward.
  const float wanted = Clamp(slider->GetValue() + _dragRemainder + kRange * touch->delta.x / width, 0, kRange);
  _dragRemainder = wanted - Round(wanted);
  slider->ForceValue(RoundToInt(wanted));
}

}  // namespace game
