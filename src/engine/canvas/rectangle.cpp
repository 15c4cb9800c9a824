/*
 * Keeps a rectangle and its object's local position in step. Setters change what was asked for and
 * call `Invalidate`, which marks the chain above for the next layout pass; those that affect the
 * position also call `Place` at once. The pass writes its lengths to `_laidOutSize`, which hides
 * `_size` until a new size is set. `_placedAt` and `_placedUnder` record the last placement, so
 * that a move from outside is taken over as an offset and not undone.
 */
#include "engine/canvas/rectangle.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(Rectangle, "") { ZV_FIELDS(_anchor, _pivot, _position, _size, _margin, _hidden); }

Ref<Rectangle> Rectangle::Of(const Ref<SceneObject>& object) {
  if (const auto present = object->Get<Rectangle>()) return present;
  const auto added = object->Add<Rectangle>();
  added->FillParent();
  return added;
}

void Rectangle::SetAnchors(const Anchors& anchors) {
  if (anchors == _anchor) return;
  _pivot = Pivot();
  _anchor = anchors;
  PlaceAnew();
}

void Rectangle::SetPivot(Vec2 pivot) {
  if (_pivot == pivot) return;
  _pivot = pivot;
  PlaceAnew();
}

void Rectangle::SetAnchoredPosition(Vec2 position) {
  if (position == AnchoredPosition() && _placedUnder == Owner()->Parent()) return;
  _position = position;
  // `Place` adds an outside move to the position, so the old record must go: after a move of 5, a
  // request for 20 would end at 25.
  _placedAt.reset();
  PlaceAnew();
}

Vec2 Rectangle::SizeDelta() const { return {_laidOutSize[0].value_or(_size.x), _laidOutSize[1].value_or(_size.y)}; }

void Rectangle::SetSizeDelta(Vec2 delta) {
  // Both are compared, because a laid-out length can hide a `_size` that already equals `delta`.
  if (delta == _size && delta == SizeDelta()) return;
  _size = delta;
  _laidOutSize = {};
  Invalidate();
}

void Rectangle::FillParent(const Edges& margin) {
  _pivot = Pivot();
  _anchor = Anchors::Fill();
  _laidOutSize = {};
  // Comes after the anchors are set, since it passes over an axis on which they meet.
  ApplyMargin(margin);
  PlaceAnew();
}

Vec2 Rectangle::Size() const { return AnchoredSpan() + SizeDelta(); }

void Rectangle::SetSize(Vec2 size) { SetSizeDelta(size - AnchoredSpan()); }

void Rectangle::SetLength(Axis2D axis, float length) {
  const float delta = length - AnchoredSpan()[axis];
  if (delta == _size[axis]) return;
  _size[axis] = delta;
  _laidOutSize[axis].reset();
  Invalidate();
}

Rect Rectangle::LocalRect() const {
  const Vec2 size = Size();
  // The pivot is the origin: a size of 100 by 40 with the pivot in the middle starts at (-50,
  // -20).
  const Vec2 corner = -Pivot() * size;
  return {corner.x, corner.y, size.x, size.y};
}

std::array<Vec3, 4> Rectangle::WorldCorners() const {
  const Rect rect = LocalRect();
  const auto corner = [this](float x, float y) { return Owner()->PointToWorld({x, y, 0}); };
  const Vec2 max = rect.Max();
  return {corner(rect.x, rect.y), corner(rect.x, max.y), corner(max.x, max.y), corner(max.x, rect.y)};
}

void Rectangle::SetHidden(bool hidden) {
  if (std::exchange(_hidden, hidden) != hidden) Invalidate();
}

void Rectangle::SettleLayout() {
  Rectangle* top = this;
  while (Rectangle* above = top->Above()) top = above;
  const auto canvas = top->Get<Canvas>();
  if (canvas && canvas->IsLive()) canvas->Settle();
  Layout::Settle(*top);
  // The pass from the top stops at an object that is switched off.
  Layout::Settle(*this);
}

void Rectangle::Invalidate() {
  // Goes to the very top, because `Layout::Settle` starts there and returns at once if that
  // rectangle is not stale.
  for (Rectangle* each = this; each; each = each->Above()) {
    each->_isStale = true;
    each->_measured = {};
  }
}

void Rectangle::FieldsChanged() {
  // Used once and cleared, so that it does not overwrite a position or size set later.
  if (_margin) ApplyMargin(*std::exchange(_margin, std::nullopt));
  _placedAt.reset();
  Invalidate();
}

void Rectangle::PlaceAnew() {
  Place();
  Invalidate();
}

Rectangle* Rectangle::Above() const {
  const auto parent = Owner()->Parent();
  return parent ? parent->GetInParents<Rectangle>().Get() : nullptr;
}

Vec2 Rectangle::AnchoredSpan() const {
  const Rectangle* above = _anchor.min == _anchor.max ? nullptr : Above();
  return above ? above->Size() * (_anchor.max - _anchor.min) : Vec2();
}

void Rectangle::ApplyMargin(const Edges& margin) {
  // Margins of 10 left and 30 right with a middle pivot give a position of 10 - 20 = -10 and a
  // size of -40. In a parent 200 wide, that covers 10 to 170.
  const Vec2 position = Vec2(margin.left, margin.bottom) - Pivot() * margin.Total();
  for (Axis2D axis : {kHorizontal, kVertical}) {
    if (_anchor.min[axis] == _anchor.max[axis]) continue;
    _size[axis] = -margin.Total()[axis];
    _position[axis] = position[axis];
  }
  _placedAt.reset();
}

Vec2 Rectangle::OutsideMove() const {
  // Under another parent the recorded place belongs to other coordinates, and the difference would
  // mean nothing.
  if (!_placedAt || _placedUnder != Owner()->Parent()) return {};
  return Vec2(Owner()->LocalPosition()) - *_placedAt;
}

void Rectangle::Place() {
  // The topmost rectangle has nothing to hang on to, and stands wherever its object does.
  const Rectangle* above = Above();
  if (!above) return;
  // Takes over an outside move before the record of the last place is replaced below, which would
  // lose it.
  _position = AnchoredPosition();
  const Rect area = above->LocalRect();
  const Vec2 place = area.Min() + area.Size() * glm::mix(_anchor.min, _anchor.max, Pivot()) + _position;
  const Vec3 local = Owner()->LocalPosition();
  if (Vec2(local) != place) Owner()->SetLocalPosition({place, local.z});
  _placedAt = place;
  _placedUnder = Owner()->Parent();
}

}  // namespace engine
