/*
 * Gives the phone's page widgets their shared steps: reading parts of a page element, painting by
 * selection and passing an action to the phone. A widget needs its phone from SetTargetOS before
 * its element is read, because icons are looked up through OS, and needs its page before it can
 * report a selection. The readers mostly leave the template's value in place when a key is absent.
 * Colours that are read are only stored, and show at the next paint.
 */
#include "game/phone/widgets/os_prefab.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "game/phone/v_os.h"
#include "game/players/player_management.h"

namespace game {

ZV_DESCRIBE(zvOSPrefab, "zvDereruz.vPhone") { ZV_FIELDS(rt); }
ZV_DESCRIBE(zvOSColouredPrefab, "zvDereruz.vPhone") {
  ZV_FIELDS(bg, selectedTextColor, unSelectedTextColor, selectedDescriptionColor, unSelectedDescriptionColor,
            selectedBgColor, unSelectedBgColor);
}
ZV_DESCRIBE(zvOSRow, "zvDereruz.vPhone") { ZV_FIELDS(titleDisplay, descriptionDisplay); }
ZV_DESCRIBE(zvOSSwitchRow, "zvDereruz.vPhone") { ZV_FIELDS(toggle, onSprite, offSprite); }
ZV_DESCRIBE(zvOSButtonRow, "zvDereruz.vPhone") {
  ZV_FIELDS(titleDisplay, descriptionDisplay, bgImage, selectedTextColor, unSelectedTextColor, bgSelectedTextColor,
            bgUnSelectedTextColor, icon);
}
ZV_DESCRIBE(zvOSEditablePrefab, "zvDereruz.vPhone") { ZV_FIELDS(isSelected); }
ZV_DESCRIBE(zvOSVariableBigText, "zvDereruz.vPhone") {}

// Finds the rectangle on first use and keeps it in rt, so later calls skip the lookup.
Ref<Rectangle> zvOSPrefab::GetRect() {
  if (!rt) rt = Rectangle::Of(Owner());
  return rt;
}

float zvOSPrefab::GetYPosition() { return GetRect()->AnchoredPosition().y; }

float zvOSPrefab::GetHeight() { return GetRect()->Height(); }

void zvOSPrefab::SetSelectedOnPage(const Ref<IOSSelectable>& selectable) {
  // Without a page the selection is logged and dropped, so SetParentPage has to come first.
  if (!parentPage) return LogInfo("set selected on page but page not defined");
  parentPage->SetCurrentSelection(selectable);
}

// Both references are set together so that code using either one reaches the same phone.
void zvOSPrefab::SetTargetOS(const Ref<zvvOS>& phone) {
  OS = phone;
  osSystem = phone;
}

void zvOSPrefab::SetData(const Value& element) { PlaceAtPhonePosition(*GetRect(), element); }

void zvOSPrefab::DestroyPrefab() {
  const Ref<SceneObject> parent = Owner()->Parent();
  // Moves up one level only if there is a grandparent; a widget whose parent is at the top is
  // destroyed where it stands.
  if (parent && parent->Parent()) Owner()->SetParent(parent->Parent(), Keep::LocalPose);
  Destroy(Owner());
}

Ref<zvPlayer> zvOSPrefab::CheckPlayer(int number) {
  // Number 0 stands for the universal player and is not looked up as an id.
  if (number == 0) return zvPlayerManagement::GetUniversalPlayer();
  return zvPlayerManagement::GetPlayerById(number);
}

// Without "action" both outputs keep their values, even if the element has "actionData". The text
// "open:mail:5" gives the type "open" and stores "mail" under "actionData"; the part after the
// second colon is dropped. With no colon the whole text is the type.
void zvOSPrefab::ReadAction(const Value& element, std::string& actionType, Value& actionData) {
  if (!element.Has("action")) return;
  const std::string action = element["action"].ToText();
  const size_t colon = action.find(':');
  actionType = action.substr(0, colon);
  if (colon != std::string::npos) {
    const std::string rest = action.substr(colon + 1);
    actionData.Set("actionData", rest.substr(0, rest.find(':')));
  }
  // Replaces the whole value, including the part just split off. The table is cloned so that later
  // writes to it stay out of the page's element; anything other than a table leaves an empty
  // Value.
  if (element.Has("actionData")) actionData = element["actionData"].IsTable() ? element["actionData"].Clone() : Value();
}

void zvOSPrefab::ReadIcon(const Value& element, const Ref<Image>& image) {
  if (!image || !element.Has("icon") || !element.Has("iconkey") || !OS) return;
  // An unknown collection leaves the image with the sprite it had.
  if (const auto collection = OS->GetIconCollection(element["iconkey"].ToText())) {
    image->SetSprite(collection->GetSprite(element["icon"].ToText()));
  }
}

void zvOSPrefab::ReadDescription(const Value& element, const Ref<Text>& description) {
  if (!description) return;
  const bool shown = element.Has("description") && !element["description"].ToText().empty();
  if (shown) description->SetText(element["description"].ToText());
  // Hiding the line does not clear its text, so the old words are still there if something shows
  // it again.
  description->Owner()->SetActive(shown);
}

void zvOSPrefab::ReadLayout(const Value& element, const Ref<LinearLayout>& layout) {
  if (!layout) return;
  // Starts from the current padding, so a side the element does not give keeps its value: a
  // marginLeft of 8 alone changes only the left side.
  Edges padding = layout->Padding();
  if (const auto value = ReadPhoneInt(element["marginLeft"])) padding.left = static_cast<float>(*value);
  if (const auto value = ReadPhoneInt(element["marginRight"])) padding.right = static_cast<float>(*value);
  if (const auto value = ReadPhoneInt(element["topMargin"])) padding.top = static_cast<float>(*value);
  if (const auto value = ReadPhoneInt(element["bottomMargin"])) padding.bottom = static_cast<float>(*value);
  layout->SetPadding(padding);
  if (const auto spacing = ReadPhoneNumber(element["spacing"])) layout->SetSpacing(static_cast<float>(*spacing));
}

void zvOSPrefab::PerformAction(const std::string& actionType, const Value& actionData) {
  if (OS) OS->ProcessAction(actionType, actionData);
}

void zvOSColouredPrefab::Paint(const Ref<Text>& title, const Ref<Text>& description, bool selected) {
  if (title) title->color = selected ? selectedTextColor : unSelectedTextColor;
  if (description) description->color = selected ? selectedDescriptionColor : unSelectedDescriptionColor;
  if (bg) bg->color = selected ? selectedBgColor : unSelectedBgColor;
}

void zvOSButtonRow::SetOn() {
  // A repeated call stops here and does not paint again. As isOn starts false, a SetOff before the
  // first SetOn paints nothing either.
  if (std::exchange(isOn, true)) return;
  Paint(true);
}

void zvOSButtonRow::SetOff() {
  if (!std::exchange(isOn, false)) return;
  Paint(false);
}

void zvOSButtonRow::ReadSize(const Value& element) {
  // The width is the gate for both sizes: an element with only a "height" changes nothing. A width
  // that is present but cannot be read becomes 0.
  if (!element.Has("width") || !bgImage) return;
  const auto layout = bgImage->Get<LayoutElement>();
  if (!layout || !layout->IgnoresLayout()) return;
  layout->SetPreferredWidth(ReadPhoneNumber(element["width"]).value_or(0));
  if (element.Has("height")) layout->SetPreferredHeight(ReadPhoneNumber(element["height"]).value_or(0));
}

void zvOSButtonRow::ReadTextColours(const Value& element) {
  if (const auto color = ReadPhoneColor(element["color"])) unSelectedTextColor = *color;
  if (const auto color = ReadPhoneColor(element["selectedcolor"])) selectedTextColor = *color;
}

void zvOSButtonRow::Paint(bool selected) {
  if (bgImage) bgImage->color = selected ? bgSelectedTextColor : bgUnSelectedTextColor;
  const Color text = selected ? selectedTextColor : unSelectedTextColor;
  if (titleDisplay) titleDisplay->color = text;
  if (descriptionDisplay) descriptionDisplay->color = text;
}

// Only draws the state it is given; the caller keeps the flag.
void zvOSSwitchRow::ShowSwitch(bool on) {
  if (toggle) toggle->SetSprite(on ? onSprite : offSprite);
}

}  // namespace game
