/*
 * Settles a tree of rectangles in two walks from the top, widths first and then heights. At each
 * rectangle the walk fits it to its content, lets its group arrange the members, then goes on to
 * the children, passing over those that are neither stale nor resized. Measuring runs ahead of
 * this: a group asks its members, which ask theirs, and each rectangle caches its answer per axis.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/layout_element.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rectangle.h"
#include "engine/object/scene_object.h"

namespace engine {

namespace {

template <class T>
T* EnabledOn(const Ref<SceneObject>& object) {
  T* component = object ? object->Get<T>().Get() : nullptr;
  return component && component->IsEnabled() ? component : nullptr;
}

bool TakesRoom(const Ref<SceneObject>& object) {
  const auto* element = EnabledOn<LayoutElement>(object);
  return object->IsActiveSelf() && !(element && element->IgnoresLayout());
}

bool FitsContent(const Rectangle& rectangle, Axis2D axis) {
  const auto* fitter = EnabledOn<ContentFitter>(rectangle.Owner());
  return fitter && fitter->Fits(axis);
}

/// A group's members count, not the picture behind them.
Extent MeasureContent(const Rectangle& rectangle, Axis2D axis) {
  if (auto* group = EnabledOn<LayoutGroup>(rectangle.Owner())) return *group->Measure(axis);
  for (const auto& element : rectangle.GetAll<CanvasElement>()) {
    if (!element->IsEnabled()) continue;
    if (const auto extent = element->Measure(axis)) return *extent;
  }
  return {};
}

}  // namespace

void Layout::Settle(Rectangle& top) {
  // `Invalidate` marks everything up to the topmost rectangle, so a change below shows here.
  if (!top._isStale) return;
  Arrange(top, kHorizontal);
  Arrange(top, kVertical);
}

Extent Layout::Measure(Rectangle& rectangle, Axis2D axis) {
  std::optional<Extent>& measured = rectangle._measured[axis];
  if (measured) return *measured;
  // The size asked for, not the laid-out one, or a group would take its own last result for a
  // wish.
  const float own = rectangle._size[axis];
  measured = own > 0 && !FitsContent(rectangle, axis) ? Extent{own, own, 0, true} : MeasureContent(rectangle, axis);
  if (const auto* element = EnabledOn<LayoutElement>(rectangle.Owner())) element->Override(axis, *measured);
  return *measured;
}

std::vector<Rectangle*> Layout::Members(const Rectangle& rectangle) {
  std::vector<Rectangle*> members;
  for (const auto& child : rectangle.Owner()->Children()) {
    const auto member = child->Get<Rectangle>();
    if (member && TakesRoom(child)) members.push_back(member.Get());
  }
  return members;
}

void Layout::Put(Rectangle& member, Axis2D axis, float start, float length) {
  const Vec2 pivot = member.Pivot();
  // Fixed before the anchors change, because an unset pivot follows them.
  member._pivot = pivot;
  member._anchor = Anchors::At(Alignment::TopLeft);
  member._laidOutSize[axis] = length;
  // y is up, so a start of 10, a length of 40 and a pivot in the middle give -10 - 20 = -30.
  member._position[axis] = axis == kHorizontal ? start + length * pivot.x : -start - length * (1 - pivot.y);
  member._placedAt.reset();
}

void Layout::Arrange(Rectangle& rectangle, Axis2D axis) {
  if (axis == kHorizontal) {
    // A width changed from above thus brings the vertical pass here too, and a height measured for
    // the old width is dropped.
    rectangle._isStale = true;
    rectangle._measured[kVertical].reset();
  }
  FitToContent(rectangle, axis);
  if (auto* group = EnabledOn<LayoutGroup>(rectangle.Owner())) group->Arrange(axis);
  ArrangeBelow(*rectangle.Owner(), axis);
  if (axis == kVertical) {
    rectangle._settledSize = rectangle.Size();
    rectangle._isStale = false;
    ++rectangle._layoutVersion;
  }
}

void Layout::ArrangeBelow(const SceneObject& object, Axis2D axis) {
  for (const auto& child : object.Children()) {
    if (!child->IsActiveSelf()) continue;
    const auto rectangle = child->Get<Rectangle>();
    if (!rectangle) {
      ArrangeBelow(*child, axis);
      continue;
    }
    if (rectangle->_isStale || rectangle->Size()[axis] != rectangle->_settledSize[axis]) Arrange(*rectangle, axis);
    // Waits for the second pass, since the place depends on both lengths of the rectangle above.
    if (axis == kVertical) rectangle->Place();
  }
}

void Layout::FitToContent(Rectangle& rectangle, Axis2D axis) {
  if (!FitsContent(rectangle, axis)) return;
  const bool sizedByGroup = EnabledOn<LayoutGroup>(rectangle.Owner()->Parent()) && TakesRoom(rectangle.Owner());
  // A group that sizes this rectangle has the last word. Otherwise the part that the anchors span
  // is taken off: 120 preferred over a span of 100 stores 20.
  if (!sizedByGroup) rectangle._laidOutSize[axis] = Measure(rectangle, axis).preferred - rectangle.AnchoredSpan()[axis];
}

}  // namespace engine
