/*
 * Holds the on and off state of screen segments and fades their sprites to match. Switching an
 * element raises an event, on which the display only notes a target; the opacity moves later, one
 * step for each UpdateElement the device sends. A display hears these events only between
 * StartElement and EndElement, which follow its being enabled and disabled.
 */
#include "game/activities/lcd/lcd_element.h"

#include "engine/render/sprite_renderer.h"

namespace game::zvArcade::LCD {

ZV_DESCRIBE(zvLCDElement, "zvArcade.LCD") {
  ZV_FIELDS(onElementOn, onElementOff, onElementUpdate, initialState);
  ZV_OPERATIONS(SetOn, SetOff, Toggle);
}

void zvLCDElement::Init() {
  if (std::exchange(inited, true)) return;
  Initialize();
}

void zvLCDElement::Initialize() {
  if (initialState) {
    SetOn();
  } else {
    SetOff();
  }
}

void zvLCDElement::UpdateElement() { onElementUpdate(); }

void zvLCDElement::SetOn() {
  // Listeners run before the flag changes, so during the event activated still holds the previous
  // state.
  onElementOn();
  activated = true;
}

void zvLCDElement::SetOff() {
  onElementOff();
  activated = false;
}

void zvLCDElement::Toggle() {
  if (activated) {
    SetOff();
  } else {
    SetOn();
  }
}

ZV_DESCRIBE(zvLCDElementComponent, "zvArcade.LCD") { ZV_FIELDS(element); }

void zvLCDElementComponent::Enabled() {
  if (!listening) StartElement();
}

void zvLCDElementComponent::Disabled() {
  if (listening) EndElement();
}

void zvLCDElementComponent::StartElement() {
  if (!element) element = Owner()->Get<zvLCDElement>();
  if (element) {
    element->onElementOn.Add(this, &zvLCDElementComponent::OnElementOn);
    element->onElementOff.Add(this, &zvLCDElementComponent::OnElementOff);
  }
  // Set even when no element was found, so the search is repeated only after the component is
  // disabled and enabled again.
  listening = true;
}

void zvLCDElementComponent::EndElement() {
  if (element) {
    element->onElementOn.Remove(this, &zvLCDElementComponent::OnElementOn);
    element->onElementOff.Remove(this, &zvLCDElementComponent::OnElementOff);
  }
  listening = false;
}

ZV_DESCRIBE(zvLCDElementDisplay, "zvArcade.LCD") { ZV_FIELDS(spriteRenderer, offAlpha, onAlpha); }

void zvLCDElementDisplay::StartElement() {
  if (!spriteRenderer) spriteRenderer = Owner()->Get<SpriteRenderer>();
  // The base call has to come first, as it may be what finds the element subscribed to below.
  Base::StartElement();
  if (element) element->onElementUpdate.Add(this, &zvLCDElementDisplay::UpdateElement);
}

void zvLCDElementDisplay::EndElement() {
  Base::EndElement();
  if (element) element->onElementUpdate.Remove(this, &zvLCDElementDisplay::UpdateElement);
}

void zvLCDElementDisplay::OnElementOn() {
  targetState = zvLCDState::ON;
  updateChanges = true;
}

void zvLCDElementDisplay::OnElementOff() {
  targetState = zvLCDState::OFF;
  updateChanges = true;
}

void zvLCDElementDisplay::UpdateElement() {
  if (!updateChanges || !spriteRenderer) return;
  const float target = targetState == zvLCDState::ON ? onAlpha : targetState == zvLCDState::OFF ? offAlpha : 1;
  const float current = spriteRenderer->color.a;
  // From 0.1 to 1 takes nine updates: eight steps reach about 0.9, and the ninth lands on the
  // target. The small tolerance absorbs rounding, and assigning the target itself makes the
  // equality test below reliable.
  const float next =
      std::abs(target - current) <= kFadeStep + 1e-5f ? target : current + std::copysign(kFadeStep, target - current);
  if (next == target) updateChanges = false;
  Color color = spriteRenderer->color;
  color.a = next;
  spriteRenderer->color = color;
}

}  // namespace game::zvArcade::LCD
