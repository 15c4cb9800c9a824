#pragma once

#include <array>
#include <optional>

#include "engine/canvas/canvas_element.h"

namespace engine {

/// An object's area on a canvas, given relative to the nearest rectangle above it; y is up.
///
/// It drives the x and y of the object's local position, and follows when something else moves the object.
class Rectangle final : public Component {
  ZV_TYPE(Rectangle, Component);

 public:
  /// The object's rectangle; if it has none, a new one that fills the parent.
  static Ref<Rectangle> Of(const Ref<SceneObject>& object);

  const Anchors& GetAnchors() const { return _anchor; }
  void SetAnchors(const Anchors& anchors);
  /// The point that lies at the object's position, in fractions. Unless given, it is the middle of the anchors.
  Vec2 Pivot() const { return _pivot.value_or((_anchor.min + _anchor.max) / 2.0f); }
  void SetPivot(Vec2 pivot);
  /// Of the pivot, from the same point between the anchors.
  Vec2 AnchoredPosition() const { return _position + OutsideMove(); }
  void SetAnchoredPosition(Vec2 position);
  /// How much larger it is than the area between its anchors; with anchors at one point, its size.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 delta);
  /// Anchors it to all of its parent, less `margin`.
  void FillParent(const Edges& margin = {});

  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  /// Whatever the anchors are.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetLength(kHorizontal, width); }
  void SetHeight(float height) { SetLength(kVertical, height); }
  /// In the object's own space.
  Rect LocalRect() const;
  /// Clockwise from the bottom left.
  std::array<Vec3, 4> WorldCorners() const;

  /// While hidden, nothing here or below is drawn or hit, whatever groups say; but it runs, and takes its room.
  bool IsHidden() const { return _hidden; }
  void SetHidden(bool hidden);

  /// Does now the layout that would be done before LateFrame, so that sizes and places can be read.
  void SettleLayout();
  /// Has the layout done again, here and as far up as it matters.
  void Invalidate();
  /// Rises whenever the layout of anything here or below has been done again.
  uint32_t LayoutVersion() const { return _layoutVersion; }

  void FieldsChanged() override;

 protected:
  void Enabled() override { PlaceAnew(); }
  void Disabled() override { Invalidate(); }
  void Reparented() override { PlaceAnew(); }
  void ChildrenChanged() override { Invalidate(); }

 private:
  friend class Layout;

  Rectangle* Above() const;
  Vec2 AnchoredSpan() const;
  void SetLength(Axis2D axis, float length);
  void ApplyMargin(const Edges& margin);
  /// How far something else has moved the object since `Place`.
  Vec2 OutsideMove() const;
  void Place();
  void PlaceAnew();

  Anchors _anchor;
  std::optional<Vec2> _pivot;
  Vec2 _position;
  Vec2 _size;
  std::optional<Edges> _margin;  ///< Content's way to give position and size along a stretched axis.
  bool _hidden = false;

  std::array<std::optional<float>, 2> _laidOutSize;  ///< Stands in for `_size`, which stays what was asked for.
  std::array<std::optional<Extent>, 2> _measured;
  std::optional<Vec2> _placedAt;
  Ref<SceneObject> _placedUnder;
  Vec2 _settledSize;
  uint32_t _layoutVersion = 0;
  bool _isStale = true;
};

}  // namespace engine
