/*
 * Ties an element to the rectangle on its object, which it looks up once and then keeps.
 */
#include "engine/canvas/canvas_element.h"

#include "engine/canvas/rectangle.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(CanvasElement, "") {}

Ref<Rectangle> CanvasElement::GetRectangle() const {
  if (!_rectangle) _rectangle = Rectangle::Of(Owner());
  return _rectangle;
}

void CanvasElement::Invalidate() {
  // Does not create a missing rectangle.
  if (const auto rectangle = Get<Rectangle>()) rectangle->Invalidate();
}

}  // namespace engine
