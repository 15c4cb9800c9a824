#pragma once

#include "game/phone/widgets/os_prefab.h"

namespace game {

class zvOSRadioElement;

/// A titled list of options of which one is on. It makes its options itself and fires nothing.
class zvOSRadioGroup : public zvOSPrefab, public IOSVariable {
  ZV_TYPE(zvOSRadioGroup, zvOSPrefab);

 public:
  Ref<Text> titleText;
  Ref<Text> description;
  List<Ref<zvOSRadioElement>> radios;
  std::string variableId;
  std::string variableLocation;
  Ref<Image> bg;
  Color selectedTextColor = kBlack;
  Color unSelectedTextColor = kBlack;
  Color selectedDescriptionColor = kBlack;
  Color unSelectedDescriptionColor = kBlack;
  Color selectedBgColor = kWhite;
  Color unSelectedBgColor = kWhite;
  bool playerSet = false;
  int playerNum = 0;

  void SetData(const Value& element) override;
  void SetSelected() { Paint(true); }
  void SetUnselected() { Paint(false); }
  void SetSelected(int /*radioId*/) {}
  void CheckSelection() {}
  void TurnOffAll();
  void DeselectAll();
  void SyncVariable() override;
  void SetPlayerController(int number) override;
  std::string GetVariableLocation() const;

 private:
  void Paint(bool selected);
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
  float GetYPosition() { return radioGroup ? radioGroup->GetYPosition() : zvOSPrefab::GetYPosition(); }
  float GetHeight() { return radioGroup ? radioGroup->GetHeight() : zvOSPrefab::GetHeight(); }

  void ButtonBegin(const zvTouchInstance& /*touch*/) override;
  void ButtonHeld(const zvTouchInstance& touch) override { ButtonBegin(touch); }
  void ButtonOver(const zvTouchInstance& touch) override { ButtonBegin(touch); }
  void ButtonComplete(const zvTouchInstance& /*touch*/) override;
  void ButtonEnded(const zvTouchInstance& /*touch*/) override { SetUnselected(); }
};

}  // namespace game
