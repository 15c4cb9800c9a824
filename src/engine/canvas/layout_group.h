#pragma once

#include "engine/canvas/canvas_element.h"

namespace engine {

/// Sizes and places the rectangles of its object's active children, whose anchors become the top left.
class LayoutGroup : public CanvasElement {
  ZV_TYPE(LayoutGroup, CanvasElement);

 public:
  const Edges& Padding() const { return _padding; }
  void SetPadding(const Edges& padding) { Change(_padding, padding); }
  /// Where the members go when they do not fill the group.
  Alignment GetAlignment() const { return _align; }
  void SetAlignment(Alignment alignment) { Change(_align, alignment); }

  virtual void Arrange(Axis2D axis) = 0;
  /// The length within the padding.
  float Room(Axis2D axis) const;

 protected:
  /// Where something of that length starts, from the left or the top.
  float StartOf(Axis2D axis, float length) const;

 private:
  Edges _padding;
  Alignment _align = Alignment::TopLeft;
};

/// Lines its members up. They get what they prefer, less when room is short, and the flexible ones share what is left.
class LinearLayout : public LayoutGroup {
  ZV_TYPE(LinearLayout, LayoutGroup);

 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { Change(_spacing, spacing); }
  /// Stretches the members that have no size of their own. At first this is on across the line, and off along it.
  void SetExpandWidth(bool expand) { Change(_expandWidth, expand); }
  void SetExpandHeight(bool expand) { Change(_expandHeight, expand); }

  std::optional<Extent> Measure(Axis2D axis) override;
  void Arrange(Axis2D axis) override;

 protected:
  explicit LinearLayout(Axis2D along)
      : _along(along), _expandWidth(along == kVertical), _expandHeight(along == kHorizontal) {}

 private:
  Extent Asked(Rectangle& member, Axis2D axis) const;
  /// Without the padding.
  Extent Combined(const std::vector<Rectangle*>& members, Axis2D axis) const;
  void ArrangeAlong(const std::vector<Rectangle*>& members) const;
  void ArrangeAcross(const std::vector<Rectangle*>& members, Axis2D axis) const;

  Axis2D _along;
  float _spacing = 0;
  bool _expandWidth;
  bool _expandHeight;
};

/// A column, from the top down.
class VerticalLayout final : public LinearLayout {
  ZV_TYPE(VerticalLayout, LinearLayout);

 public:
  VerticalLayout() : LinearLayout(kVertical) {}
};

/// A row, from left to right.
class HorizontalLayout final : public LinearLayout {
  ZV_TYPE(HorizontalLayout, LinearLayout);

 public:
  HorizontalLayout() : LinearLayout(kHorizontal) {}
};

/// Equal cells, filled row by row.
class GridLayout final : public LayoutGroup {
  ZV_TYPE(GridLayout, LayoutGroup);

 public:
  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { Change(_cellSize, size); }
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }
  /// The cells in a full row.
  int Columns() const;
  /// 0 for as many as fit.
  void SetColumns(int columns) { Change(_columns, columns); }

  std::optional<Extent> Measure(Axis2D axis) override;
  void Arrange(Axis2D axis) override;

 private:
  float LengthOf(int cells, Axis2D axis) const;
  int CellsAlong(Axis2D axis, int count) const;

  Vec2 _cellSize{100};
  Vec2 _spacing;
  int _columns = 0;
};

}  // namespace engine
