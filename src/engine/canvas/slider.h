#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/object/event.h"

namespace engine {

/// A number within a range, shown from left to right. It reads no input: its owner sets the value.
class Slider final : public CanvasElement {
  ZV_TYPE(Slider, CanvasElement);

 public:
  Event<float> OnValueChanged;
  Ref<Rectangle> fill;    ///< Stretched over the value's share of its parent.
  Ref<Rectangle> handle;  ///< Anchored at the value's place in its parent.

  float GetValue() const { return _value; }
  /// Clamped to the range.
  void SetValue(float value);
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  void SetRange(float min, float max);
  /// Where the value lies in the range, from 0 to 1.
  float Fraction() const { return InverseLerp(_min, _max, _value); }
  /// What the fill covers at the greatest value; without a fill, the slider's own rectangle.
  Ref<Rectangle> FillArea() const;

  void FieldsChanged() override;

 protected:
  void Enabled() override { Show(); }

 private:
  void Show();

  float _min = 0;
  float _max = 1;
  float _value = 0;
  bool _wholeNumbers = false;
};

}  // namespace engine
