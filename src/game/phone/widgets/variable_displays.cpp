/*
 * Fills the phone's value rows from an element and writes their texts and bar widths. SetData
 * takes over what a row needs from the element, and SyncVariable then puts the value in place, so
 * it has to run after SetData. SetPlayerController only records the player, except on the controls
 * heading, which redraws at once. Only the points bar reads a saved number; the other rows show a
 * constant, their ids or the player's device.
 */
#include "game/phone/widgets/variable_displays.h"

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"
#include "game/players/player.h"
#include "game/save/profiles/profile_kinds.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

namespace {

// Cuts at each bar and keeps empty pieces: "a||b" gives "a", "" and "b". An empty text gives one
// empty piece, so the result always has at least one entry.
List<std::string> SplitBars(const std::string& text) {
  List<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t bar = text.find('|', start);
    // For the last piece bar is npos, and the huge length makes substr run to the end of the text.
    // The exit test therefore comes after the piece is added.
    pieces.Add(text.substr(start, bar - start));
    if (bar == std::string::npos) return pieces;
    start = bar + 1;
  }
}

/// "fontsize" and "color" on every text given.
void ReadLook(const Value& element, std::initializer_list<List<Ref<Text>>> groups) {
  // Either key may be absent or unreadable, and that part of the template's look then stays.
  const auto size = ReadPhoneInt(element["fontsize"]);
  const auto color = ReadPhoneColor(element["color"]);
  for (const auto& group : groups) {
    for (const auto& text : group) {
      if (!text) continue;
      if (size) text->SetFontSize(static_cast<float>(*size));
      if (color) text->color = *color;
    }
  }
}

/// The shortest form of a real number, as "0.1" or "1.23".
std::string Shortest(double value) { return fmt::format("{}", value); }

// Sets the x scale outright instead of multiplying the old one, so repeated syncs do not add up.
void ScaleWidth(const Ref<Rectangle>& rect, float scale) {
  const Vec3 now = rect->Owner()->LocalScale();
  rect->Owner()->SetLocalScale({scale, now.y, now.z});
}

// Once a player is set, "stats" for player 2 becomes "stats_2"; before that the location is
// returned as it is.
std::string Located(const std::string& location, bool playerSet, int playerNum) {
  return playerSet ? fmt::format("{}_{}", location, playerNum) : location;
}

}  // namespace

ZV_DESCRIBE(zvOSProgressiveVariableDisplay, "zvDereruz.vPhone") {
  ZV_FIELDS(description, variables, displayRect, vLayout, onSprite, offSprite, targetDisplay, dailyTarget, unit);
}
ZV_DESCRIBE(zvOSVariableDisplay, "zvDereruz.vPhone") { ZV_FIELDS(description, variable, hLayout); }
ZV_DESCRIBE(zvOSDuoVariableDisplay, "zvDereruz.vPhone") { ZV_FIELDS(description, variables, vLayout, unit); }
ZV_DESCRIBE(zvOSControlsTitleDisplay, "zvDereruz.vPhone") {}
ZV_DESCRIBE(zvOSVariableBar, "zvDereruz.vPhone") { ZV_FIELDS(displayRect); }

// The progressive display.

void zvOSProgressiveVariableDisplay::SetData(const Value& element) {
  if (targetDisplay) targetDisplay->SetSprite(offSprite);
  // Without the test an absent id would still replace the list, since SplitBars returns at least
  // one piece.
  if (element.Has("id")) variableId = SplitBars(element["id"].ToText());
  variableLocation = element["profile"].ToText();
  if (element.Has("unit")) unit = element["unit"].ToText();
  ReadLayout(element, vLayout);
  descriptionId = SplitBars(element["description"].ToText());
  // The shorter list sets the end: with three texts and "Today|Week", the third text keeps what it
  // had.
  for (int index = 0; index < std::min(description.Count(), descriptionId.Count()); ++index) {
    if (description[index]) description[index]->SetText(descriptionId[index]);
  }
  if (const auto target = ReadPhoneInt(element["dailytarget"])) dailyTarget = *target;
  ReadLook(element, {description, variables});
}

void zvOSProgressiveVariableDisplay::SyncVariable() {
  for (int index = 0; index < variables.Count(); ++index) {
    if (variables[index]) variables[index]->SetText(ConvertedVariable(kShownValue));
    // The target sprite follows the first value alone. The default target of 100000 leaves it off,
    // since 100000 <= 50 fails; a target of 50 or less turns it on.
    if (index == 0 && targetDisplay) targetDisplay->SetSprite(dailyTarget <= kShownValue ? onSprite : offSprite);
  }
  if (displayRect) ScaleWidth(displayRect, 0.5f);
}

void zvOSProgressiveVariableDisplay::SetPlayerController(int number) {
  playerSet = true;
  playerNum = number;
}

std::string zvOSProgressiveVariableDisplay::GetVariableLocation() const { return variableLocation; }

// The unit picks the form: "n" shortens large counts, "m" writes distances, and any other unit
// gives the plain number. Both short forms cut to two decimals rather than round.
std::string zvOSProgressiveVariableDisplay::ConvertedVariable(int value) const {
  // The largest count still written in full.
  constexpr int kMillion = 99999;
  constexpr int kKilometre = 1000;
  // 1239999 / 10000.0 is 123.9999, floored to 123, which gives "1.23mil"; 100000 gives "0.1mil".
  if (unit == "n" && value > kMillion) return Shortest(std::floor(value / 10000.0) / 100) + "mil";
  if (unit == "m") {
    if (value < kKilometre) return fmt::format("{}m", value);
    // 1239 metres become 123.9, floored to 123, which gives "1.23km".
    return Shortest(std::floor(value / 10.0) / 100) + "km";
  }
  return std::to_string(value);
}

// The single value.

void zvOSVariableDisplay::SetData(const Value& element) {
  variableId = element["id"].ToText();
  variableLocation = element["profile"].ToText();
  ReadLayout(element, hLayout);
  if (description) {
    description->SetText(element["description"].ToText());
    description->Owner()->SetActive(element.Has("description"));
  }
  // One group made of the two single texts, where the other displays pass a ready list as a group
  // of its own.
  ReadLook(element, {{description, variable}});
}

void zvOSVariableDisplay::SyncVariable() {
  if (variable) variable->SetText("[" + variableId + "]");
}

void zvOSVariableDisplay::SetPlayerController(int number) {
  playerSet = true;
  playerNum = number;
}

std::string zvOSVariableDisplay::GetVariableLocation() const { return Located(variableLocation, playerSet, playerNum); }

// The value row and the controls heading.

void zvOSDuoVariableDisplay::SetData(const Value& element) {
  if (element.Has("id")) variableId = SplitBars(element["id"].ToText());
  variableLocation = element["profile"].ToText();
  if (element.Has("unit")) unit = element["unit"].ToText();
  ReadLayout(element, vLayout);
  if (description) description->SetText(element["description"].ToText());
  ReadLook(element, {{description}, variables});
}

void zvOSDuoVariableDisplay::SyncVariable() {
  for (int index = 0; index < variables.Count(); ++index) {
    // A text with no matching id gets empty brackets, so having fewer ids than texts does not
    // index past the list.
    if (variables[index])
      variables[index]->SetText(fmt::format("[{}]", variableId.HasIndex(index) ? variableId[index] : ""));
  }
}

void zvOSDuoVariableDisplay::SetPlayerController(int number) {
  playerSet = true;
  playerNum = number;
}

void zvOSControlsTitleDisplay::SetData(const Value& element) {
  // Only the layout and look come from the element; SyncVariable composes the texts from the
  // player number.
  ReadLayout(element, vLayout);
  ReadLook(element, {{description}, variables});
}

void zvOSControlsTitleDisplay::SyncVariable() {
  const Ref<zvPlayer> player = CheckPlayer(playerNum);
  // With no player found, the parentheses stay empty.
  if (description) description->SetText("( " + (player ? player->GetInputDescription() : std::string()) + " )");
  if (!variables.IsEmpty() && variables[0]) variables[0]->SetText(fmt::format("PLAYER {} CONTROLS", playerNum));
}

void zvOSControlsTitleDisplay::SetPlayerController(int number) {
  // The number must be stored first, because SyncVariable reads playerNum for both texts.
  zvOSDuoVariableDisplay::SetPlayerController(number);
  SyncVariable();
}

// The points bar.

void zvOSVariableBar::SetData(const Value& element) {
  variableId = element["id"].ToText();
  variableLocation = element["profile"].ToText();
}

void zvOSVariableBar::SyncVariable() {
  // The player goes in as a separate argument beside the plain location, not through
  // GetVariableLocation.
  const int value = zvSaveDataManager::GetInteger(variableLocation, variableId, playerNum);
  // Casting a pointer yields null for a profile of another kind instead of throwing, and
  // kDefaultCap is then used.
  const auto* points =
      dynamic_cast<const zvSaveProfileSCP*>(&zvSaveDataManager::GetSaveProfile(zvSaveDataManager::SCP));
  const int cap = points ? points->GetMaxSCP() : kDefaultCap;
  // A cap of 0 leaves the bar as it is instead of dividing by it. The casts avoid integer
  // division: 750 of 1500 gives 0.5, not 0.
  if (displayRect && cap != 0) ScaleWidth(displayRect, static_cast<float>(value) / static_cast<float>(cap));
}

void zvOSVariableBar::SetPlayerController(int number) {
  playerSet = true;
  playerNum = number;
}

std::string zvOSVariableBar::GetVariableLocation() const { return Located(variableLocation, playerSet, playerNum); }

}  // namespace game
