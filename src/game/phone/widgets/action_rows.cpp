#include "game/phone/widgets/action_rows.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/text.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvOSCLButton, "zvDereruz.vPhone") {
  ZV_FIELDS(titleDisplay, descriptionDisplay, bgImage, selectedTextColor, unSelectedTextColor, bgSelectedTextColor,
            bgUnSelectedTextColor, icon, isOn, actionType, touchOnly);
  ZV_OPERATIONS(SetOn, SetOff);
}

void zvOSCLButton::SetData(const Value& element) {
  if (element.Has("width") && bgImage) {
    const auto layout = bgImage->Get<LayoutElement>();
    if (layout && layout->IgnoresLayout()) {
      layout->SetPreferredWidth(ReadPhoneNumber(element["width"]).value_or(0));
      if (element.Has("height")) layout->SetPreferredHeight(ReadPhoneNumber(element["height"]).value_or(0));
    }
  }
  if (!element["title"].IsText()) return LogError("A button needs a title: {}", element.ToJson());
  if (titleDisplay) titleDisplay->SetText(element["title"].AsText());
  ReadDescription(element, descriptionDisplay);
  if (icon) {
    if (const auto sprite = element["sprite"].AsRef<Sprite>()) {
      icon->SetSprite(sprite);
    } else {
      ReadIcon(element, icon);
    }
  }
  ReadAction(element, actionType, actionData);
  if (const auto color = ReadPhoneColor(element["color"])) unSelectedTextColor = *color;
  if (const auto color = ReadPhoneColor(element["selectedcolor"])) selectedTextColor = *color;
  SetUnselected();
}

void zvOSCLButton::Paint(bool selected) {
  if (bgImage) bgImage->color = selected ? bgSelectedTextColor : bgUnSelectedTextColor;
  const Color text = selected ? selectedTextColor : unSelectedTextColor;
  if (titleDisplay) titleDisplay->color = text;
  if (descriptionDisplay) descriptionDisplay->color = text;
}

void zvOSCLButton::SetSelected() { Paint(true); }

void zvOSCLButton::SetUnselected() { Paint(false); }

void zvOSCLButton::UpdateControls(const Ref<zvPlayer>& player) {
  if (player && player->Actions && player->Actions->Submit.WasPressed() && !touchOnly) PerformAction();
}

void zvOSCLButton::SetOn() {
  if (std::exchange(isOn, true)) return;
  Paint(true);
}

void zvOSCLButton::SetOff() {
  if (!std::exchange(isOn, false)) return;
  Paint(false);
}

void zvOSCLButton::ButtonBegin(const zvTouchInstance& /*touch*/) {
  SetSelectedOnPage(Ref<IOSSelectable>(this));
  SetSelected();
}

void zvOSCLButton::ButtonComplete(const zvTouchInstance& /*touch*/) {
  PerformAction();
  SetUnselected();
}

void zvOSCLButton::ButtonEnded(const zvTouchInstance& /*touch*/) { SetUnselected(); }

ZV_DESCRIBE(zvOSBestTimeDisplay, "zvDereruz.vPhone") {
  ZV_FIELDS(titleDisplay, descriptionDisplay, timeDisplay, bgImage, selectedTextColor, unSelectedTextColor,
            bgSelectedTextColor, bgUnSelectedTextColor, icon, isOn, actionType);
  ZV_OPERATIONS(SetOn, SetOff);
}

ZV_DESCRIBE(zvOSMenuItemDisplay, "zvDereruz.vPhone") { ZV_FIELDS(priceDisplay); }

ZV_DESCRIBE(zvOSPurchaseItemDisplay, "zvDereruz.vPhone") {
  ZV_FIELDS(priceDisplay, currencyDisplay, priceSelectedTextColor, priceUnSelectedTextColor);
}

void zvOSBestTimeDisplay::SetData(const Value& element) {
  if (element.Has("width") && bgImage) {
    const auto layout = bgImage->Get<LayoutElement>();
    if (layout && layout->IgnoresLayout()) {
      layout->SetPreferredWidth(ReadPhoneNumber(element["width"]).value_or(0));
      if (element.Has("height")) layout->SetPreferredHeight(ReadPhoneNumber(element["height"]).value_or(0));
    }
  }
  if (const auto extra = Extra()) extra->SetText(element.Has(ExtraKey()) ? element[ExtraKey()].ToText() : ":");
  if (titleDisplay) titleDisplay->SetText(element["title"].ToText());
  ReadDescription(element, descriptionDisplay);
  ReadIcon(element, icon);
  ReadAction(element, actionType, actionData);
  if (const auto color = ReadPhoneColor(element["color"])) unSelectedTextColor = *color;
  if (const auto color = ReadPhoneColor(element["selectedcolor"])) selectedTextColor = *color;
  SetUnselected();
}

void zvOSBestTimeDisplay::Paint(bool selected) {
  if (bgImage) bgImage->color = selected ? bgSelectedTextColor : bgUnSelectedTextColor;
  const Color text = selected ? selectedTextColor : unSelectedTextColor;
  for (const auto& shown : {titleDisplay, descriptionDisplay, Extra()}) {
    if (shown) shown->color = text;
  }
}

void zvOSBestTimeDisplay::SetSelected() { Paint(true); }

void zvOSBestTimeDisplay::SetUnselected() { Paint(false); }

void zvOSBestTimeDisplay::UpdateControls(const Ref<zvPlayer>& player) {
  if (player && player->Actions && player->Actions->Submit.WasPressed()) PerformAction();
}

void zvOSBestTimeDisplay::SetOn() {
  if (std::exchange(isOn, true)) return;
  Paint(true);
}

void zvOSBestTimeDisplay::SetOff() {
  if (!std::exchange(isOn, false)) return;
  Paint(false);
}

void zvOSPurchaseItemDisplay::Paint(bool selected) {
  if (bgImage) bgImage->color = selected ? bgSelectedTextColor : bgUnSelectedTextColor;
  if (titleDisplay) titleDisplay->color = selected ? selectedTextColor : unSelectedTextColor;
  const Color price = selected ? priceSelectedTextColor : priceUnSelectedTextColor;
  if (priceDisplay) priceDisplay->color = price;
  if (descriptionDisplay) descriptionDisplay->color = price;
  if (currencyDisplay) currencyDisplay->color = price;
}

}  // namespace game
