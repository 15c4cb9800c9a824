#pragma once

#include <vector>

#include "engine/canvas/canvas_element.h"

namespace engine {

/// The pass that gives rectangles their sizes and places: all widths first, since the height of a text depends on them.
class Layout {
 public:
  /// Visits only what has changed below `top`.
  static void Settle(Rectangle& top);

  /// What a rectangle asks for: by its `LayoutElement`, else by a size of its own, else by its content.
  static Extent Measure(Rectangle& rectangle, Axis2D axis);
  /// The children that a group on this rectangle arranges.
  static std::vector<Rectangle*> Members(const Rectangle& rectangle);
  /// Puts a member `start` from the left or the top of its parent.
  static void Put(Rectangle& member, Axis2D axis, float start, float length);

 private:
  static void Arrange(Rectangle& rectangle, Axis2D axis);
  static void ArrangeBelow(const SceneObject& object, Axis2D axis);
  static void FitToContent(Rectangle& rectangle, Axis2D axis);
};

}  // namespace engine
