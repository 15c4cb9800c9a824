#pragma once

#include "engine/canvas/canvas_element.h"

namespace engine {

/// Says what room its object asks of a layout group. A negative number leaves that to the object's size or content.
class LayoutElement final : public CanvasElement {
  ZV_TYPE(LayoutElement, CanvasElement);

 public:
  /// The group then neither moves the object nor keeps room for it.
  bool IgnoresLayout() const { return _ignoreLayout; }
  void SetIgnoresLayout(bool ignores) { Change(_ignoreLayout, ignores); }

  float PreferredWidth() const { return _preferredWidth; }
  float PreferredHeight() const { return _preferredHeight; }
  void SetMinWidth(float width) { Change(_minWidth, width); }
  void SetMinHeight(float height) { Change(_minHeight, height); }
  void SetPreferredWidth(float width) { Change(_preferredWidth, width); }
  void SetPreferredHeight(float height) { Change(_preferredHeight, height); }
  void SetFlexibleWidth(float share) { Change(_flexibleWidth, share); }
  void SetFlexibleHeight(float share) { Change(_flexibleHeight, share); }

  void Override(Axis2D axis, Extent& extent) const;

 private:
  bool _ignoreLayout = false;
  float _minWidth = -1;
  float _minHeight = -1;
  float _preferredWidth = -1;
  float _preferredHeight = -1;
  float _flexibleWidth = -1;
  float _flexibleHeight = -1;
};

/// Sizes its rectangle, about the pivot, to what its layout group or text prefers.
class ContentFitter final : public CanvasElement {
  ZV_TYPE(ContentFitter, CanvasElement);

 public:
  bool Fits(Axis2D axis) const { return axis == kHorizontal ? _width : _height; }
  void SetFits(Axis2D axis, bool fits) { Change(axis == kHorizontal ? _width : _height, fits); }

 private:
  bool _width = false;
  bool _height = true;
};

}  // namespace engine
