/*
 * Fits a box collider to the part of the rectangle that clipping leaves. Creation makes sure the
 * box exists, and each settling sizes it anew or collapses it to zero when the element is hidden
 * or blocks no rays.
 */
#include "engine/canvas/rectangle_collider.h"

#include "engine/canvas/rectangle.h"
#include "engine/object/describe.h"
#include "engine/physics/collider.h"

namespace engine {

ZV_DESCRIBE(RectangleCollider, "") { ZV_FIELDS(_depth); }

void RectangleCollider::Created() {
  CanvasElement::Created();
  GetOrAdd<BoxCollider>();
}

void RectangleCollider::Settled(const CanvasState& state) {
  const auto box = Get<BoxCollider>();
  if (!box) return;
  const Rect area = state.hidden || !state.blocksRays ? Rect() : Unclipped(state);
  // A clip that misses the rectangle leaves a maximum below its minimum, so negative sizes count
  // as empty too: x from 5 to 3 is a width of -2.
  const bool isEmpty = area.width <= 0 || area.height <= 0;
  box->SetCenter(isEmpty ? kZero : Vec3(area.Center(), 0));
  box->SetSize(isEmpty ? kZero : Vec3(area.Size(), _depth));
}

Rect RectangleCollider::Unclipped(const CanvasState& state) const {
  Rect area = GetRectangle()->LocalRect();
  for (const Ref<Rectangle>& clip : state.clips) {
    const auto corners = clip->WorldCorners();
    const Vec2 from(Owner()->PointToLocal(corners[0]));
    const Vec2 to(Owner()->PointToLocal(corners[2]));
    area = Rect::FromMinMax(glm::max(area.Min(), glm::min(from, to)), glm::min(area.Max(), glm::max(from, to)));
  }
  return area;
}

}  // namespace engine
