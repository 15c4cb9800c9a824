/*
 * Declares a radio group and its options, which hold references to each other. The group creates
 * the options and hands itself over through SetGroup; from then on an option asks the group to
 * clear the others before it marks itself. Being highlighted and being on are independent, and
 * only the second is kept in a flag.
 */
#pragma once

#include "game/phone/widgets/os_prefab.h"

namespace game {

class zvOSRadioElement;

/// A titled list of options of which one is on. It makes its options itself and fires nothing.
class zvOSRadioGroup : public zvOSColouredPrefab, public IOSVariable {
  ZV_TYPE(zvOSRadioGroup, zvOSColouredPrefab);

 public:
  Ref<Text> titleText;
  Ref<Text> description;
  // An option's radioId is its index in this list.
  List<Ref<zvOSRadioElement>> radios;
  std::string variableId;
  // The plain location; GetVariableLocation adds the player's number when one is set.
  std::string variableLocation;
  bool playerSet = false;
  int playerNum = 0;

  void SetData(const Value& element) override;
  void SetSelected() { Paint(titleText, description, true); }
  void SetUnselected() { Paint(titleText, description, false); }
  void SetSelected(int /*radioId*/) {}
  void CheckSelection() {}
  void TurnOffAll();
  void DeselectAll();
  void SyncVariable() override;
  void SetPlayerController(int number) override;
  std::string GetVariableLocation() const;

 private:
  static List<std::string> SystemOptions(std::string_view systemdata);
};

/// One option of a radio group.
class zvOSRadioElement : public zvOSSwitchRow, public IOSSelectable {
  ZV_TYPE(zvOSRadioElement, zvOSSwitchRow);

 public:
  Ref<zvOSRadioGroup> radioGroup;
  bool isOn = false;
  int radioId = 0;

  void SetData(const Value& element) override;
  void SetGroup(const Ref<zvOSRadioGroup>& group, int id);
  void SetSelected() override;
  void SetUnselected() override;
  void UpdateControls(const Ref<zvPlayer>& player) override;
  void SetParentPage(const Ref<zvOSPageRenderer>& page) override { zvOSPrefab::SetParentPage(page); }
  void SetOn();
  void SetOff();
  // An option reports the place and height of its whole group, and its own only while it has no
  // group.
  float GetYPosition() { return radioGroup ? radioGroup->GetYPosition() : zvOSPrefab::GetYPosition(); }
  float GetHeight() { return radioGroup ? radioGroup->GetHeight() : zvOSPrefab::GetHeight(); }

  void ButtonBegin(const zvTouchInstance& /*touch*/) override;
  void ButtonHeld(const zvTouchInstance& touch) override { ButtonBegin(touch); }
  void ButtonOver(const zvTouchInstance& touch) override { ButtonBegin(touch); }
  void ButtonComplete(const zvTouchInstance& /*touch*/) override;
  // Drops the highlight without switching the option, which only ButtonComplete does.
  void ButtonEnded(const zvTouchInstance& /*touch*/) override { SetUnselected(); }
};

}  // namespace game
