#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/slider.h"
#include "game/prelude.h"
#include "game/ui/elements/ui_element.h"

namespace game {

/// Moves the engine slider on its object by the player's input, and reports and writes out its value.
class zvUISlider : public Component {
  ZV_TYPE(zvUISlider, Component);

 public:
  Event<int> OnUpdateSlider;  ///< With the rounded value, in the frame after a change.
  Ref<Text> valueText;
  Ref<Text> popupValueText;
  bool usePercent = false;
  bool showValue = true;
  bool showPopupValue = true;
  bool useRoundValue = false;         ///< Whole numbers rather than one decimal.
  Ref<CanvasGroup> popupCanvasGroup;  ///< Enabled while the row has the focus.
  Ref<Slider> mainSlider;
  int lastValue = 50;
  bool selected = false;
  std::string save_id;

  void Init();
  void ProcessInput(const Ref<zvPlayer>& player);
  float GetValue() const { return mainSlider ? mainSlider->GetValue() : 0; }
  void ForceValue(int value);
  void ShiftValue(float amount);
  /// What the fill covers at the greatest value.
  Rect GetRect() const { return mainSlider ? mainSlider->FillArea()->LocalRect() : Rect{}; }

 protected:
  void Frame() override;
};

/// A row with a slider from 0 to 100, which a finger can drag.
class zvUIHorizontalSlider : public zvUISelectableElement {
  ZV_TYPE(zvUIHorizontalSlider, zvUISelectableElement);

 public:
  Event<int, Ref<zvUISelectableElement>> OnUpdateSlider;
  Ref<zvUISlider> slider;

  void SetSaveId(std::string_view id) override;
  /// Also readies the slider.
  void SetLabel(std::string_view title) override;
  void SetSliderValue(int value);
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void OnButtonHeld(const zvTouchInstance& touch) override;
  void OnButtonReleased() override;

 protected:
  void Initialize() override;
  void StateChange() override;
  void LateFrame() override;

 private:
  void UpdateSliderValue(int value) { OnUpdateSlider(value, this); }

  int _activeFingerId = -1;
  float _dragRemainder = 0;  ///< What rounding has left over, so that a slow finger moves it too.
};

}  // namespace game
