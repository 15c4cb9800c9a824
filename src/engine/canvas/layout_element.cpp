/*
 * Lets the numbers set on a `LayoutElement` replace those already measured, axis by axis.
 * `Layout::Measure` applies them last, so groups and fitters see the result.
 */
#include "engine/canvas/layout_element.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(LayoutElement, "") {
  ZV_FIELDS(_ignoreLayout, _minWidth, _minHeight, _preferredWidth, _preferredHeight, _flexibleWidth, _flexibleHeight);
}

ZV_DESCRIBE(ContentFitter, "") { ZV_FIELDS(_width, _height); }

void LayoutElement::Override(Axis2D axis, Extent& extent) const {
  const float min = Vec2(_minWidth, _minHeight)[axis];
  const float preferred = Vec2(_preferredWidth, _preferredHeight)[axis];
  const float flexible = Vec2(_flexibleWidth, _flexibleHeight)[axis];
  if (preferred >= 0) extent = {std::min(extent.min, preferred), preferred, extent.flexible};
  if (min >= 0) extent.min = min;
  if (flexible >= 0) extent.flexible = flexible;
  if (flexible > 0) extent.isFixed = false;
  // The minimum wins over a smaller preferred length: measured 80, preferred 50 and minimum 60
  // give 50, then 60 for both.
  extent.preferred = std::max(extent.preferred, extent.min);
}

}  // namespace engine
