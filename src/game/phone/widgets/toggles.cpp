/*
 * Fills, paints and drives two phone rows from an element: an on/off switch and a labelled bar.
 * SetData reads the element and ends in the unselected look, unless it stops early with a logged
 * error. On the switch, keys, completed touches and SyncVariable change the state through Switch,
 * which holds the rule for when a state applies and when an action fires. On the bar, keys and
 * slides lead to SyncVariable, which redraws the same constant value.
 */
#include "game/phone/widgets/toggles.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"
#include "game/phone/v_os.h"
#include "game/players/player.h"
#include "game/players/touch/touch_instance.h"

namespace game {

ZV_DESCRIBE(zvOSVariableToggle, "zvDereruz.vPhone") { ZV_OPERATIONS(SetOn, SetOff); }

ZV_DESCRIBE(zvOSVariableSlider, "zvDereruz.vPhone") {
  ZV_FIELDS(varDisplay, bar, barDisplay, selectedBarColor, unSelectedBarColor, maxValue, minValue);
}

// The toggle.

void zvOSVariableToggle::SetData(const Value& element) {
  variableId = element["id"].ToText();
  variableLocation = element["profile"].ToText();
  // The id and location are already stored here, but without a title the texts, the action and the
  // unselected look below are not reached.
  if (!element["title"].IsText()) return LogError("A toggle needs a title: {}", element.ToJson());
  if (titleDisplay) titleDisplay->SetText(element["title"].AsText());
  if (descriptionDisplay) {
    descriptionDisplay->SetText(element["description"].ToText());
    descriptionDisplay->Owner()->SetActive(element.Has("description"));
  }
  ReadAction(element, actionType, actionData);
  // A command needs both keys; with one alone the row stays a plain toggle.
  if (element.Has("action") && element.Has("actionData")) {
    if (!actionData["value"].IsBool()) return LogError("A command toggle needs a value: {}", element.ToJson());
    // The element gives the starting state, so the player's first change is a real one. With
    // firstTime left true, Switch would apply it without firing the action.
    firstTime = false;
    isCommand = true;
    isOn = actionData["value"].AsBool();
    ShowSwitch(isOn);
  }
  SetUnselected();
}

void zvOSVariableToggle::Switch(bool on) {
  // A repeated state is dropped, so pressing right twice on a command toggle that is off fires one
  // action. firstTime lets a matching state through once: isOn starts as false, yet the first
  // SetOff must still draw the switch.
  if (isOn == on && !firstTime) return;
  isOn = on;
  ShowSwitch(on);
  if (isCommand && OS && !firstTime) {
    // Must come before ProcessAction, which would otherwise be handed the previous state.
    actionData.Set("value", on);
    OS->ProcessAction(actionType, actionData);
  }
  firstTime = false;
}

void zvOSVariableToggle::UpdateControls(const Ref<zvPlayer>& player) {
  if (!player || !player->Actions) return;
  const zvPlayerActions& actions = *player->Actions;
  // Left and right ask for a fixed state, while submit flips the present one. If several go down
  // in one frame, left wins over right and right over submit.
  if (actions.NavigateLeft.WasPressed()) {
    SetOff();
  } else if (actions.NavigateRight.WasPressed()) {
    SetOn();
  } else if (actions.Submit.WasPressed()) {
    Switch(!isOn);
  }
}

void zvOSVariableToggle::SyncVariable() {
  // A command toggle keeps the state that SetData read from the element.
  if (!isCommand) SetOff();
}

void zvOSVariableToggle::SetPlayerController(int number) {
  playerSet = true;
  playerNum = number;
}

void zvOSVariableToggle::ButtonBegin(const zvTouchInstance& touch) {
  LogInfo("punch ity ");
  ButtonHeld(touch);
}

void zvOSVariableToggle::ButtonHeld(const zvTouchInstance& /*touch*/) {
  SetSelectedOnPage(Ref<IOSSelectable>(this));
  SetSelected();
}

void zvOSVariableToggle::ButtonComplete(const zvTouchInstance& /*touch*/) {
  // Touching and holding only select the row; the state flips here, when the touch completes.
  Switch(!isOn);
  SetUnselected();
}

// The slider.

void zvOSVariableSlider::SetData(const Value& element) {
  // Set before the title check, so the width holds even for an element that is then rejected.
  if (const auto width = ReadPhoneNumber(element["width"]); width && bg) {
    Rectangle::Of(bg->Owner())->SetWidth(static_cast<float>(*width));
  }
  variableId = element["id"].ToText();
  variableLocation = element["profile"].ToText();
  if (descriptionDisplay) {
    descriptionDisplay->SetText(element["description"].ToText());
    descriptionDisplay->Owner()->SetActive(element.Has("description"));
  }
  if (!element["title"].IsText()) return LogError("A slider needs a title: {}", element.ToJson());
  if (titleDisplay) titleDisplay->SetText(element["title"].AsText());
  // Stands until the first SyncVariable writes kShownValue.
  if (varDisplay) varDisplay->SetText("100");
  // A bound that cannot be read keeps its present value, which on a new slider is 0 or 100.
  if (const auto low = ReadPhoneInt(element["min"])) minValue = *low;
  if (const auto high = ReadPhoneInt(element["max"])) maxValue = *high;
  SetUnselected();
}

void zvOSVariableSlider::Paint(bool selected) {
  zvOSRow::Paint(selected);
  if (varDisplay) varDisplay->color = selected ? selectedTextColor : unSelectedTextColor;
  if (barDisplay) barDisplay->color = selected ? selectedBarColor : unSelectedBarColor;
}

void zvOSVariableSlider::SyncVariable() {
  const int range = maxValue - minValue;
  // A range of zero would divide by zero and a negative one would flip the bar, so both leave the
  // scale as it was. From 0 to 200 the x scale becomes 50 / 200 = 0.25.
  if (bar && range > 0) {
    const Vec3 scale = bar->Owner()->LocalScale();
    bar->Owner()->SetLocalScale({static_cast<float>(kShownValue) / static_cast<float>(range), scale.y, scale.z});
  }
  if (varDisplay) varDisplay->SetText(std::to_string(kShownValue));
}

void zvOSVariableSlider::UpdateControls(const Ref<zvPlayer>& player) {
  if (player && player->Actions &&
      (player->Actions->NavigateLeft.IsHeld() || player->Actions->NavigateRight.IsHeld())) {
    SyncVariable();
  }
}

void zvOSVariableSlider::SetPlayerController(int number) {
  playerSet = true;
  playerNum = number;
}

// With the location "stats" and player 2 this gives "stats_2". The flag decides and not the
// number, so a player set to 0 gives "stats_0".
std::string zvOSVariableSlider::GetVariableLocation() const {
  return playerSet ? fmt::format("{}_{}", variableLocation, playerNum) : variableLocation;
}

void zvOSVariableSlider::ButtonBegin(const zvTouchInstance& touch) {
  isSliding = true;
  anchorPoint = Owner()->PointToLocal(touch.point);
  anchorX = touch.position.x;
  SetSelectedOnPage(Ref<IOSSelectable>(this));
  SetSelected();
}

void zvOSVariableSlider::ButtonHeld(const zvTouchInstance& /*touch*/) {
  // ButtonOver also ends up here, so the flag tells a slide started by ButtonBegin from a touch
  // that merely moves over the row.
  if (isSliding) SyncVariable();
  SetSelectedOnPage(Ref<IOSSelectable>(this));
  SetSelected();
}

void zvOSVariableSlider::ButtonEnded(const zvTouchInstance& /*touch*/) {
  if (isSliding) SyncVariable();
  // Cleared after the last sync, which still depends on it.
  isSliding = false;
  SetUnselected();
}

}  // namespace game
