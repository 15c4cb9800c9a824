/*
 * Keeps a value within its range and shows it by moving the horizontal anchors of the fill and the
 * handle, while their vertical anchors stay as they are.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/rectangle.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(Slider, "") {
  ZV_FIELDS(OnValueChanged, fill, handle, _min, _max, _value, _wholeNumbers);
  ZV_OPERATIONS(SetValue);
}

namespace {

void AnchorAcross(const Ref<Rectangle>& rectangle, float from, float to) {
  if (!rectangle) return;
  const Anchors anchors = rectangle->GetAnchors();
  rectangle->SetAnchors({{from, anchors.min.y}, {to, anchors.max.y}});
}

}  // namespace

void Slider::SetValue(float value) {
  value = Clamp(_wholeNumbers ? Round(value) : value, _min, _max);
  // An equal value stops here, so a listener that sets the same value again does not raise the
  // event anew.
  if (value == _value || !IsFinite(value)) return;
  _value = value;
  Show();
  OnValueChanged(_value);
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  SetValue(_value);
  // Even an unchanged value moves within a new range: 5 is half of 0 to 10 but a quarter of 0 to
  // 20.
  Show();
}

Ref<Rectangle> Slider::FillArea() const {
  const auto parent = fill ? fill->Owner()->Parent() : nullptr;
  return parent ? Rectangle::Of(parent) : GetRectangle();
}

void Slider::FieldsChanged() {
  if (IsLive()) Show();
}

void Slider::Show() {
  AnchorAcross(fill, 0, Fraction());
  AnchorAcross(handle, Fraction(), Fraction());
}

}  // namespace engine
