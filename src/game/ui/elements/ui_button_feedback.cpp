#include "game/ui/elements/ui_button_feedback.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "game/ui/elements/touch_ui_element.h"
#include "game/ui/ui_feedback.h"

namespace game {

namespace {

template <class T>
T ForState(const zvUISelectableElement& element, const T& idle, const T& selected, const T& locked, const T& pressed) {
  return std::array{idle, selected, locked, pressed}[static_cast<size_t>(element.selectableState())];
}

}  // namespace

Color ApproachColor(Color current, Color target) {
  constexpr float kChangePerSecond = 3;
  const float step = kChangePerSecond * Clock::Delta();
  return {MoveTowards(current.r, target.r, step), MoveTowards(current.g, target.g, step),
          MoveTowards(current.b, target.b, step), MoveTowards(current.a, target.a, step)};
}

ZV_DESCRIBE(zvUIButtonSound, "zvCamera.ui") { ZV_FIELDS(hoverSound, clickSound, touchUIElement); }

void zvUIButtonSound::Started() {
  if (touchUIElement) touchUIElement->OnTouchElementReleased.Add(this, &Self::OnButtonReleased);
  if (const auto element = Get<zvUISelectableElement>()) element->OnStateChange.Add(this, &Self::OnStateChange);
}

void zvUIButtonSound::OnButtonReleased() { PlayUISound(clickSound); }

void zvUIButtonSound::OnStateChange(const Ref<zvUISelectableElement>& element) {
  if (element->selectableState() == zvSelectableState::SELECTED) PlayUISound(hoverSound);
}

ZV_DESCRIBE(zvUIButtonVisual, "zvCamera.ui") {
  ZV_FIELDS(targetGraphic, idleColor, selectedColor, pressedColor, lockedColor);
}

void zvUIButtonVisual::Started() {
  if (targetGraphic) targetGraphic->color = idleColor;
  const auto element = Get<zvUISelectableElement>();
  if (!element) return;
  element->OnStateChange.Add(this, &Self::OnStateChange);
  // A panel may have given a new row the focus already.
  OnStateChange(element);
}

void zvUIButtonVisual::Frame() {
  if (targetGraphic && _destinationColor)
    targetGraphic->color = ApproachColor(targetGraphic->color, *_destinationColor);
}

void zvUIButtonVisual::OnStateChange(const Ref<zvUISelectableElement>& element) {
  _destinationColor = ForState(*element, idleColor, selectedColor, lockedColor, pressedColor);
}

ZV_DESCRIBE(zvUIButtonVisualAnimated, "zvCamera.ui") {
  ZV_FIELDS(idleAnimation, selectedAnimation, pressedAnimation, lockedAnimation);
}

void zvUIButtonVisualAnimated::Started() {
  if (const auto element = Get<zvUISelectableElement>()) element->OnStateChange.Add(this, &Self::OnStateChange);
}

void zvUIButtonVisualAnimated::OnStateChange(const Ref<zvUISelectableElement>& element) {
  const Ref<Animator> animator = Get<Animator>();
  if (animator)
    animator->PlayFrom(ForState(*element, idleAnimation, selectedAnimation, lockedAnimation, pressedAnimation), 0);
}

}  // namespace game
