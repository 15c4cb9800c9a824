#pragma once

#include "game/prelude.h"
#include "game/ui/elements/selection_data.h"
#include "game/ui/elements/ui_buttons.h"

namespace game {

/// Cycles through a list of labels.
class zvUIHorizontalSelector : public Component {
  ZV_TYPE(zvUIHorizontalSelector, Component);

 public:
  Event<int> OnUpdateSelection;  ///< Raised whenever the index is set.
  Event<> onValueChanged;        ///< Raised only when the player steps.
  int defaultIndex = 0;          ///< Whose label `Init` shows; the index itself stays.
  List<std::string> elements;
  Ref<Text> label;
  Ref<Text> labelHelper;  ///< Takes the outgoing label, for the animator to slide away.
  Ref<zvUIButtonElement> leftButton;
  Ref<zvUIButtonElement> rightButton;

  void Init();
  int index() const { return _index; }
  int GetIndex() const { return _index; }
  /// Ignores an index outside the list.
  void SetIndex(int newIndex);
  virtual void SetIndexByString(std::string_view name);
  /// Empty without choices.
  std::string GetCurrentValue() const { return LabelAt(_index); }

  // Both wrap round.
  void PreviousClick() { Step(-1, "Previous"); }
  void ForwardClick() { Step(1, "Forward"); }
  void ProcessInput(const Ref<zvPlayer>& player);

 private:
  std::string LabelAt(int place) const { return elements.HasIndex(place) ? elements[place] : ""; }
  void Step(int direction, std::string_view animation);

  int _index = 0;
};

/// A row with a selector, and the data behind its choices.
class zvUIHorizontalSelection : public zvUISelectableElement {
  ZV_TYPE(zvUIHorizontalSelection, zvUISelectableElement);

 public:
  Ref<zvUIHorizontalSelector> selector;
  List<std::string> elements;
  List<zvSelectionDataInfo> info;  ///< May be shorter than `elements`.

  /// Gives it its choices, which readies the selector.
  void SetLabelText(List<std::string> labels);
  virtual void SetInfo(List<zvSelectionDataInfo> newInfo) { info = std::move(newInfo); }

  void SetSelectedIndex(int id);
  /// The first choice with that data string; failing that, the last with that label.
  void SetSelectedIndexByDataString(std::string_view data);
  /// By label; "default" stands for the first choice.
  void SetDisplayByString(std::string_view name);

  /// ("default", -1) for a choice without data.
  zvSelectionDataInfo GetSelectedInfo() const;
  std::string GetDisplayName() const { return selector ? selector->GetCurrentValue() : ""; }
  std::string GetDisplayData(int id) const { return info.HasIndex(id) ? info[id].dataString : ""; }
  int GetDisplayDataValue(int id) const { return info.HasIndex(id) ? info[id].data : 0; }

  void ProcessInput(const Ref<zvPlayer>& player) override;

 protected:
  void Initialize() override;

 private:
  void OnSelectionValueChanged() { OnUpdateValue(this); }
};

/// A selector row that also shows the picture of its choice.
class zvUIHorizontalImageSelector : public zvUIHorizontalSelection {
  ZV_TYPE(zvUIHorizontalImageSelector, zvUIHorizontalSelection);

 public:
  Ref<Image> imageDisplay;
  Ref<Sprite> defaultImage;

  Ref<Sprite> GetDisplaySprite(int id) const {
    return info.HasIndex(id) && info[id].image ? info[id].image : defaultImage;
  }
  void UpdateSelection(int id);

 protected:
  void Initialize() override;
};

/// Shows one of its sprites for each choice of a selector.
class zvUISelectorDisplay : public Component {
  ZV_TYPE(zvUISelectorDisplay, Component);

 public:
  Ref<Image> displayImage;
  List<Ref<Sprite>> displayElements;
  Ref<zvUIHorizontalSelector> targetSelector;

  void UpdateSelection(int selection);

 protected:
  void Started() override;
};

}  // namespace game
