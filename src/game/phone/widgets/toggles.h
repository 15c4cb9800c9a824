/*
 * Declares two selectable phone rows, a switch and a bar, that both take part in selection,
 * touches and a variable tied to an optional player. SetData has to fill a row before it is synced
 * or used, and Paint moves it between the selected and unselected look. The switch changes its
 * state in one private method, while the bar keeps showing one constant.
 */
#pragma once

#include "game/phone/widgets/os_prefab.h"

namespace game {

/// An on/off switch; one that carries a command fires its action with the new state on every change.
class zvOSVariableToggle : public zvOSSwitchRow, public IOSSelectable, public IOSVariable {
  ZV_TYPE(zvOSVariableToggle, zvOSSwitchRow);

 public:
  bool isOn = false;
  std::string variableId;
  std::string variableLocation;
  bool firstTime = true;  ///< The first change always applies, and fires nothing.
  // Set by SetData when the element has both "action" and "actionData". firstTime is cleared with
  // it, so even the first change fires.
  bool isCommand = false;
  std::string actionType = "null";
  // For a command its "value" must be a bool; Switch overwrites it with the new state before each
  // action.
  Value actionData = Value::MakeTable();
  // Stays false until SetPlayerController runs, which tells player 0 from no player at all.
  bool playerSet = false;
  int playerNum = 0;

  void SetData(const Value& element) override;
  void SetSelected() override { Paint(true); }
  void SetUnselected() override { Paint(false); }
  void UpdateControls(const Ref<zvPlayer>& player) override;
  // The base is named in full, since a plain call would run this override again without end.
  void SetParentPage(const Ref<zvOSPageRenderer>& page) override { zvOSPrefab::SetParentPage(page); }
  void SyncVariable() override;
  void SetPlayerController(int number) override;
  // The location as read; the slider's version adds the player number.
  std::string GetVariableLocation() const { return variableLocation; }
  void SetOn() { Switch(true); }
  void SetOff() { Switch(false); }

  void ButtonBegin(const zvTouchInstance& touch) override;
  void ButtonHeld(const zvTouchInstance& touch) override;
  void ButtonOver(const zvTouchInstance& touch) override { ButtonHeld(touch); }
  void ButtonComplete(const zvTouchInstance& touch) override;
  // Only drops the selected look; the flip belongs to ButtonComplete.
  void ButtonEnded(const zvTouchInstance& /*touch*/) override { SetUnselected(); }

 private:
  void Switch(bool on);
};

/// A labelled bar between a minimum and a maximum. It shows a fixed value, and a slide moves nothing.
class zvOSVariableSlider : public zvOSRow, public IOSSelectable, public IOSVariable {
  ZV_TYPE(zvOSVariableSlider, zvOSRow);

 public:
  // Used for both the text and the bar's share of the range, whatever the bounds are.
  static constexpr int kShownValue = 50;

  Ref<Text> varDisplay;
  Ref<Rectangle> bar;
  Ref<Image> barDisplay;
  Color selectedBarColor = kWhite;
  Color unSelectedBarColor = kWhite;
  std::string variableId;
  std::string variableLocation;
  // SyncVariable scales the bar only while this is above minValue.
  int maxValue = 100;
  int minValue = 0;
  bool playerSet = false;
  int playerNum = 0;
  float anchorX = 0;
  Vec3 anchorPoint{0};
  // Set by ButtonBegin and cleared by ButtonEnded; ButtonComplete leaves it alone.
  bool isSliding = false;

  void SetData(const Value& element) override;
  void SetSelected() override { Paint(true); }
  void SetUnselected() override { Paint(false); }
  void UpdateControls(const Ref<zvPlayer>& player) override;
  void SetParentPage(const Ref<zvOSPageRenderer>& page) override { zvOSPrefab::SetParentPage(page); }
  void SyncVariable() override;
  void SetPlayerController(int number) override;
  std::string GetVariableLocation() const;
  void UpdateValue(const zvTouchInstance& /*touch*/) { SyncVariable(); }

  void ButtonBegin(const zvTouchInstance& touch) override;
  void ButtonHeld(const zvTouchInstance& touch) override;
  void ButtonOver(const zvTouchInstance& touch) override { ButtonHeld(touch); }
  void ButtonComplete(const zvTouchInstance& /*touch*/) override { SetUnselected(); }
  void ButtonEnded(const zvTouchInstance& touch) override;

 private:
  // Hides the row's Paint, so the two selection methods above also colour the value and the bar.
  // It runs the row's version first.
  void Paint(bool selected);
};

}  // namespace game
