/*
 * Builds a radio group from a page element and keeps at most one of its options on. The group
 * loads a template per option, fills the widget and keeps those that are radio elements; the
 * options call back into the group to switch the others off or to repaint it. Highlight and switch
 * are separate states: touching an option highlights it, and completing the touch turns it on.
 * Several steps depend on clearing the whole group before marking one option.
 */
#include "game/phone/widgets/radio_groups.h"

#include "engine/app/screen.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"
#include "game/players/player.h"

namespace game {

namespace {

// Goes in front of an option's template name: "settings/MainRadioElement" loads
// "vPhone/prefabsRAY/settings/MainRadioElement".
constexpr std::string_view kPrefabFolder = "vPhone/prefabsRAY/";

void SetBgWidth(const Value& element, const Ref<Image>& bg) {
  if (const auto width = ReadPhoneNumber(element["width"]); width && bg) {
    Rectangle::Of(bg->Owner())->SetWidth(static_cast<float>(*width));
  }
}

void ShowDescription(const Value& element, const Ref<Text>& text) {
  if (!text) return;
  text->SetText(element["description"].ToText());
  // Goes by the key alone, so an empty description still shows its line, unlike in
  // ReadDescription.
  text->Owner()->SetActive(element.Has("description"));
}

}  // namespace

ZV_DESCRIBE(zvOSRadioGroup, "zvDereruz.vPhone") { ZV_FIELDS(titleText, description); }

ZV_DESCRIBE(zvOSRadioElement, "zvDereruz.vPhone") { ZV_OPERATIONS(SetOn, SetOff); }

// The group.

List<std::string> zvOSRadioGroup::SystemOptions(std::string_view systemdata) {
  List<std::string> titles;
  // The order of the titles matters, because SetData uses their positions as option ids. An
  // unknown name gives an empty list and so a group without options.
  if (systemdata == "resolution") {
    for (const auto& resolution : Screen::Resolutions()) {
      titles.Add(fmt::format("{} x {}", resolution.width, resolution.height));
    }
  } else if (systemdata == "antialiasing") {
    titles = {"Disabled", "2x MultiSampling", "4x MultiSampling", "8x MultiSampling"};
  } else if (systemdata == "vsync") {
    titles = {"Don't Sync", "Every VBlank", "Every Second VBlank"};
  }
  return titles;
}

void zvOSRadioGroup::SetData(const Value& element) {
  SetBgWidth(element, bg);
  variableId = element["id"].ToText();
  variableLocation = element["profile"].ToText();
  if (!element["title"].IsText()) return LogError("A radio group needs a title: {}", element.ToJson());
  if (titleText) titleText->SetText(element["title"].AsText());
  ShowDescription(element, description);
  radios.Clear();

  Value options = Value::MakeArray();
  // Built-in options win over an "options" array. For "vsync" this makes ids 0, 1 and 2, all with
  // the same template.
  if (element.Has("systemdata")) {
    const std::string prefab = element.Has("radio") ? element["radio"].ToText() : "settings/MainRadioElement";
    const List<std::string> titles = SystemOptions(element["systemdata"].ToText());
    for (int index = 0; index < titles.Count(); ++index) {
      options.Add(Value::MakeTable({{"id", index}, {"title", titles[index]}, {"prefab", prefab}}));
    }
  } else if (element["options"].IsArray()) {
    options = element["options"];
  } else {
    return LogError("A radio group needs options: {}", element.ToJson());
  }

  for (const Value& option : options.Items()) {
    // An option that names no template ends the whole build and keeps the widgets made so far,
    // whereas a template that fails to load skips just that option.
    if (!option["prefab"].IsText()) return LogError("A radio option needs a template: {}", option.ToJson());
    const auto original = Load<SceneObject>(std::string(kPrefabFolder) + option["prefab"].AsText());
    if (!original) continue;
    const auto widget = Instantiate(original, Owner())->Get<zvOSPrefab>();
    if (!widget) continue;
    widget->Owner()->SetLocalPose({}, {});
    widget->Owner()->SetLocalScale(Vec3(1));
    widget->GetRect()->SetAnchoredPosition({0, 0});
    widget->SetTargetOS(OS);
    widget->SetData(option);
    if (const auto radio = widget.As<zvOSRadioElement>()) {
      // The id is the place among the radios, not among the options: after a widget of another
      // type, the first radio still gets 0. A widget of another type stays under the group but
      // outside its switching.
      radios.Add(radio);
      radio->SetGroup(this, radios.Count() - 1);
    }
  }
  SetUnselected();
}

void zvOSRadioGroup::TurnOffAll() {
  for (const auto& radio : radios) {
    if (radio) radio->SetOff();
  }
}

void zvOSRadioGroup::DeselectAll() {
  for (const auto& radio : radios) {
    // Each call also repaints the group as unselected through the radio's own SetUnselected. It
    // goes no deeper, as the group's version only paints its own texts and background.
    if (radio) radio->SetUnselected();
  }
}

// Puts the group on its first option whatever was on before: off, off, on becomes on, off, off.
void zvOSRadioGroup::SyncVariable() {
  for (int index = 0; index < radios.Count(); ++index) {
    if (!radios[index]) continue;
    if (index == 0) {
      radios[index]->SetOn();
    } else {
      radios[index]->SetOff();
    }
  }
}

void zvOSRadioGroup::SetPlayerController(int number) {
  playerSet = true;
  playerNum = number;
}

std::string zvOSRadioGroup::GetVariableLocation() const {
  // The flag is separate from the number because 0 is a usable player: location "audio" becomes
  // "audio_0" for player 0 and stays "audio" until a player is set.
  return playerSet ? fmt::format("{}_{}", variableLocation, playerNum) : variableLocation;
}

// The elements.

void zvOSRadioElement::SetData(const Value& element) {
  SetBgWidth(element, bg);
  if (!element["title"].IsText()) return LogError("A radio option needs a title: {}", element.ToJson());
  if (titleDisplay) titleDisplay->SetText(element["title"].AsText());
  ShowDescription(element, descriptionDisplay);
  // The group calls SetGroup only after this, so during the build just the option itself is
  // painted.
  SetUnselected();
}

void zvOSRadioElement::SetGroup(const Ref<zvOSRadioGroup>& group, int id) {
  radioGroup = group;
  radioId = id;
}

void zvOSRadioElement::SetSelected() {
  // Has to come first, as it dims this option and the group too; both are then painted as
  // selected.
  if (radioGroup) radioGroup->DeselectAll();
  Paint(true);
  if (radioGroup) radioGroup->SetSelected();
}

void zvOSRadioElement::SetUnselected() {
  Paint(false);
  if (radioGroup) radioGroup->SetUnselected();
}

void zvOSRadioElement::SetOn() {
  if (isOn) return;
  // Runs before isOn is set, or this option would be switched off along with the others.
  if (radioGroup) radioGroup->TurnOffAll();
  isOn = true;
  ShowSwitch(true);
}

void zvOSRadioElement::SetOff() {
  if (!std::exchange(isOn, false)) return;
  ShowSwitch(false);
}

void zvOSRadioElement::UpdateControls(const Ref<zvPlayer>& player) {
  if (!player || !player->Actions) return;
  const zvPlayerActions& actions = *player->Actions;
  // Left does nothing and also blocks the other controls for that frame. No control here turns an
  // option off; that happens when another one is turned on.
  if (actions.NavigateLeft.WasPressed()) return;
  if (actions.NavigateRight.WasPressed() || (actions.Submit.WasPressed() && !isOn)) SetOn();
}

void zvOSRadioElement::ButtonBegin(const zvTouchInstance& /*touch*/) {
  SetSelectedOnPage(Ref<IOSSelectable>(this));
  SetSelected();
}

void zvOSRadioElement::ButtonComplete(const zvTouchInstance& /*touch*/) {
  SetOn();
  SetUnselected();
}

}  // namespace game
