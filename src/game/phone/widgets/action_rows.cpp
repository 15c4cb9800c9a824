/*
 * Fills, paints and fires the phone's action rows. SetData reads a row's texts, action and colours
 * from a page element, and selection repaints it through Paint, which the subclasses override.
 * Submit or a completed touch then sends the stored action through PerformAction.
 */
#include "game/phone/widgets/action_rows.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/text.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvOSCLButton, "zvDereruz.vPhone") {
  ZV_FIELDS(isOn, actionType, touchOnly);
  ZV_OPERATIONS(SetOn, SetOff);
}

void zvOSCLButton::SetData(const Value& element) {
  ReadSize(element);
  // Returns before the action is read, so a row without a title keeps its earlier action.
  if (!element["title"].IsText()) return LogError("A button needs a title: {}", element.ToJson());
  if (titleDisplay) titleDisplay->SetText(element["title"].AsText());
  ReadDescription(element, descriptionDisplay);
  if (icon) {
    // A sprite given directly wins over an icon that ReadIcon has to find.
    if (const auto sprite = element["sprite"].AsRef<Sprite>()) {
      icon->SetSprite(sprite);
    } else {
      ReadIcon(element, icon);
    }
  }
  ReadAction(element, actionType, actionData);
  ReadTextColours(element);
  // Comes last so that the row is painted in the colours just read.
  SetUnselected();
}

void zvOSCLButton::SetSelected() { Paint(true); }

void zvOSCLButton::SetUnselected() { Paint(false); }

void zvOSCLButton::UpdateControls(const Ref<zvPlayer>& player) {
  if (player && player->Actions && player->Actions->Submit.WasPressed() && !touchOnly) PerformAction();
}

void zvOSCLButton::ButtonBegin(const zvTouchInstance& /*touch*/) {
  // ButtonHeld and ButtonOver come here too, so a finger that slides onto the row also selects it.
  SetSelectedOnPage(Ref<IOSSelectable>(this));
  SetSelected();
}

void zvOSCLButton::ButtonComplete(const zvTouchInstance& /*touch*/) {
  PerformAction();
  SetUnselected();
}

// Clears the selection without firing the action; ButtonComplete does the firing.
void zvOSCLButton::ButtonEnded(const zvTouchInstance& /*touch*/) { SetUnselected(); }

ZV_DESCRIBE(zvOSBestTimeDisplay, "zvDereruz.vPhone") {
  ZV_FIELDS(timeDisplay, isOn, actionType);
  ZV_OPERATIONS(SetOn, SetOff);
}

ZV_DESCRIBE(zvOSMenuItemDisplay, "zvDereruz.vPhone") { ZV_FIELDS(priceDisplay); }

ZV_DESCRIBE(zvOSPurchaseItemDisplay, "zvDereruz.vPhone") {
  ZV_FIELDS(priceDisplay, currencyDisplay, priceSelectedTextColor, priceUnSelectedTextColor);
}

void zvOSBestTimeDisplay::SetData(const Value& element) {
  ReadSize(element);
  // ExtraKey and Extra are virtual, so a purchase row puts "price" into priceDisplay here. Without
  // the key the text is ":".
  if (const auto extra = Extra()) extra->SetText(element.Has(ExtraKey()) ? element[ExtraKey()].ToText() : ":");
  if (titleDisplay) titleDisplay->SetText(element["title"].ToText());
  ReadDescription(element, descriptionDisplay);
  ReadIcon(element, icon);
  ReadAction(element, actionType, actionData);
  ReadTextColours(element);
  SetUnselected();
}

void zvOSBestTimeDisplay::Paint(bool selected) {
  zvOSButtonRow::Paint(selected);
  // The base paints the shared parts; the extra text follows the title's colours.
  if (const auto extra = Extra()) extra->color = selected ? selectedTextColor : unSelectedTextColor;
}

void zvOSBestTimeDisplay::SetSelected() { Paint(true); }

void zvOSBestTimeDisplay::SetUnselected() { Paint(false); }

void zvOSBestTimeDisplay::UpdateControls(const Ref<zvPlayer>& player) {
  if (player && player->Actions && player->Actions->Submit.WasPressed()) PerformAction();
}

void zvOSPurchaseItemDisplay::Paint(bool selected) {
  // Does not call the base Paint, as the description takes the price's colour here, together with
  // the currency.
  if (bgImage) bgImage->color = selected ? bgSelectedTextColor : bgUnSelectedTextColor;
  if (titleDisplay) titleDisplay->color = selected ? selectedTextColor : unSelectedTextColor;
  const Color price = selected ? priceSelectedTextColor : priceUnSelectedTextColor;
  if (priceDisplay) priceDisplay->color = price;
  if (descriptionDisplay) descriptionDisplay->color = price;
  if (currencyDisplay) currencyDisplay->color = price;
}

}  // namespace game
