#pragma once

#include "game/phone/widgets/os_prefab.h"

namespace engine {
class HorizontalLayout;
class VerticalLayout;
}  // namespace engine

namespace game {

/// Several labelled values with a daily target and a bar.
class zvOSProgressiveVariableDisplay : public zvOSPrefab, public IOSVariable {
  ZV_TYPE(zvOSProgressiveVariableDisplay, zvOSPrefab);

 public:
  static constexpr int kShownValue = 50;

  List<Ref<Text>> description;
  List<Ref<Text>> variables;
  Ref<Rectangle> displayRect;
  Ref<VerticalLayout> vLayout;
  Ref<Sprite> onSprite;
  Ref<Sprite> offSprite;
  Ref<Image> targetDisplay;
  int dailyTarget = 100000;
  List<std::string> variableId;
  List<std::string> descriptionId;
  std::string variableLocation;
  std::string unit = "n";
  bool playerSet = false;
  int playerNum = 0;

  void SetData(const Value& element) override;
  void SyncVariable() override;
  void SetPlayerController(int number) override;
  std::string GetVariableLocation() const;
  /// Large counts in millions, and with the unit "m" distances in metres or kilometres.
  std::string ConvertedVariable(int value) const;
};

/// One value beside its description.
class zvOSVariableDisplay : public zvOSPrefab, public IOSVariable {
  ZV_TYPE(zvOSVariableDisplay, zvOSPrefab);

 public:
  Ref<Text> description;
  Ref<Text> variable;
  Ref<HorizontalLayout> hLayout;
  std::string variableId;
  std::string variableLocation;
  bool playerSet = false;
  int playerNum = 0;

  void SetData(const Value& element) override;
  void SyncVariable() override;
  void SetPlayerController(int number) override;
  std::string GetVariableLocation() const;
};

/// A row of values under one description.
class zvOSDuoVariableDisplay : public zvOSPrefab, public IOSVariable {
  ZV_TYPE(zvOSDuoVariableDisplay, zvOSPrefab);

 public:
  Ref<Text> description;
  List<Ref<Text>> variables;
  Ref<VerticalLayout> vLayout;
  List<std::string> variableId;
  std::string variableLocation;
  std::string unit = "n";
  bool playerSet = false;
  int playerNum = 0;

  void SetData(const Value& element) override;
  void SyncVariable() override;
  void SetPlayerController(int number) override;
  std::string GetVariableLocation() const { return variableLocation; }
};

/// Names the device that a player's controls come from.
class zvOSControlsTitleDisplay : public zvOSDuoVariableDisplay {
  ZV_TYPE(zvOSControlsTitleDisplay, zvOSDuoVariableDisplay);

 public:
  zvOSControlsTitleDisplay() { playerNum = 1; }

  void SetData(const Value& element) override;
  void SyncVariable() override;
  void SetPlayerController(int number) override;
};

/// A saved number as the width of a bar.
class zvOSVariableBar : public zvOSPrefab, public IOSVariable {
  ZV_TYPE(zvOSVariableBar, zvOSPrefab);

 public:
  static constexpr int kDefaultCap = 1500;

  Ref<Rectangle> displayRect;
  std::string variableId;
  std::string variableLocation;
  bool playerSet = false;
  int playerNum = 0;

  void SetData(const Value& element) override;
  void SyncVariable() override;
  void SetPlayerController(int number) override;
  std::string GetVariableLocation() const;
};

}  // namespace game
