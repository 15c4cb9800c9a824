/*
 * Fills title widgets from a page element, taking the words from the element itself, from saved
 * data or from the clock. The SetData methods size and lay out the widget first, then settle the
 * texts and finally the colours. For the two single headings a missing title stops the work after
 * the layout, so the texts and colours stay as they were. Texts with several parts are split at
 * the bar character.
 */
#include "game/phone/widgets/titles.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

ZV_DESCRIBE(zvOSCLTitle, "zvDereruz.vPhone") {
  ZV_FIELDS(titleDisplay, descriptionDisplay, bgImage, unSelectedTextColor, bgUnSelectedTextColor, vLayout,
            usePrefabColor);
}

ZV_DESCRIBE(zvOSVozaRozaActivity, "zvDereruz.vPhone") { ZV_FIELDS(displayRect); }

void zvOSCLTitle::SetData(const Value& original) {
  Value element = original;  // The derived texts are written back into the page's own table.
  // The width and height go to the background if there is one, else to the title, else to the
  // widget itself.
  const Ref<Rectangle> sized = Rectangle::Of(bgImage        ? bgImage->Owner()
                                             : titleDisplay ? titleDisplay->Owner()
                                                            : Owner());
  if (const auto width = ReadPhoneNumber(element["width"])) sized->SetWidth(static_cast<float>(*width));
  if (const auto height = ReadPhoneNumber(element["height"])) sized->SetHeight(static_cast<float>(*height));

  if (!vLayout) vLayout = Get<VerticalLayout>();
  if (vLayout) {
    // Works on a copy, because setting the spacing on element would change the page's table as
    // well.
    Value layout = element.Clone();
    if (const auto spacing = ReadPhoneInt(element["spacing"])) layout.Set("spacing", *spacing);
    ReadLayout(layout, vLayout);
  }

  // A saved integer named by "vtitle" wins over "text", and an "id" further down overrides both.
  if (element.Has("vtitle")) {
    const std::string profile = element["profile"].ToText();
    element.Set("title", std::to_string(zvSaveDataManager::GetInteger(profile, element["vtitle"].ToText())));
  } else if (element.Has("text")) {
    element.Set("title", element["text"]);
  }
  if (element.Has("id")) {
    const std::string text = zvSaveDataManager::GetLocalVariable(element["id"].ToText());
    const size_t bar = text.find('|');
    element.Set("title", text.substr(0, bar));
    // The saved text "Level 3|Harbour|x" has bars at 7 and 15, so the title is "Level 3" and the
    // description the 7 characters "Harbour"; the rest is dropped. Without a second bar the count
    // is huge and substr stops at the end of the text.
    if (bar != std::string::npos) element.Set("description", text.substr(bar + 1, text.find('|', bar + 1) - bar - 1));
  }
  if (!element.Has("title")) return LogError("A title needs a title: {}", element.ToJson());
  if (titleDisplay) titleDisplay->SetText(element["title"].ToText());
  if (descriptionDisplay) {
    if (element.Has("description")) descriptionDisplay->SetText(element["description"].ToText());
    descriptionDisplay->Owner()->SetActive(element.Has("description"));
  }
  if (const auto color = ReadPhoneColor(element["color"])) unSelectedTextColor = *color;
  if (const auto color = ReadPhoneColor(element["bgcolor"])) bgUnSelectedTextColor = *color;
  SetUnselected();
}

void zvOSCLTitle::SetUnselected() {
  // The template's colours stay, so a "color" in the element is stored but not seen.
  if (usePrefabColor) return;
  if (titleDisplay) titleDisplay->color = unSelectedTextColor;
  if (descriptionDisplay) descriptionDisplay->color = unSelectedTextColor;
}

ZV_DESCRIBE(zvOSCLDisplayDate, "zvDereruz.vPhone") {
  ZV_FIELDS(titleDisplay, descriptionDisplay, bgImage, unSelectedTextColor, bgUnSelectedTextColor, vLayout,
            usePrefabColor);
}

ZV_DESCRIBE(zvOSDuoTitleDisplay, "zvDereruz.vPhone") { ZV_FIELDS(variables, hLayout); }

void zvOSCLDisplayDate::SetData(const Value& original) {
  static constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};
  Value element = original;
  if (const auto width = ReadPhoneNumber(element["width"]); width && bgImage) {
    Rectangle::Of(bgImage->Owner())->SetWidth(static_cast<float>(*width));
  }
  if (!vLayout) vLayout = Get<VerticalLayout>();
  ReadLayout(element, vLayout);
  if (element.Has("id")) {
    const std::string text = fmt::format("[{}]", element["id"].ToText());
    const size_t bar = text.find('|');
    element.Set("title", text.substr(0, bar));
    if (bar != std::string::npos) element.Set("description", text.substr(bar + 1, text.find('|', bar + 1) - bar - 1));
  }
  if (!element.Has("title")) return LogError("A date heading needs a title: {}", element.ToJson());
  if (titleDisplay) titleDisplay->SetText(element["title"].ToText());
  // The day is taken in universal time, so it can differ from the player's local one.
  const DateTime today = Clock::UniversalDate();
  const std::string date =
      fmt::format("{:02} {}, {:04}", today.day, kMonths[std::clamp(today.month, 1, 12) - 1], today.year);
  // This line shows the date even if the element has a description of its own.
  if (descriptionDisplay) {
    descriptionDisplay->SetText(date);
    descriptionDisplay->Owner()->SetActive(true);
  }
  if (const auto color = ReadPhoneColor(element["color"])) unSelectedTextColor = *color;
  if (const auto color = ReadPhoneColor(element["bgcolor"])) bgUnSelectedTextColor = *color;
  SetUnselected();
}

void zvOSCLDisplayDate::SetUnselected() {
  if (usePrefabColor) return;
  if (titleDisplay) titleDisplay->color = unSelectedTextColor;
  if (descriptionDisplay) descriptionDisplay->color = unSelectedTextColor;
  if (bgImage) bgImage->color = bgUnSelectedTextColor;
}

// Splits the id at its bars and writes the parts into the text displays by position. Empty parts
// keep their place: "gold||gems" fills the first and third displays and blanks the second.
void zvOSDuoTitleDisplay::SetData(const Value& element) {
  variableId.Clear();
  const std::string id = element["id"].ToText();
  size_t start = 0;
  while (true) {
    const size_t bar = id.find('|', start);
    // For the last part bar is npos, which makes the count so large that substr takes all that is
    // left.
    variableId.Add(id.substr(start, bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  ReadLayout(element, hLayout);
  const auto size = ReadPhoneInt(element["fontsize"]);
  const auto color = ReadPhoneColor(element["color"]);
  for (int index = 0; index < variables.Count(); ++index) {
    if (!variables[index]) continue;
    if (size) variables[index]->SetFontSize(static_cast<float>(*size));
    if (color) variables[index]->color = *color;
    // Displays beyond the last part are blanked, so no template text is left in them; parts beyond
    // the last display are not shown.
    variables[index]->SetText(variableId.HasIndex(index) ? variableId[index] : std::string());
  }
}

}  // namespace game
