/*
 * Turns what a group's members ask for into starts and lengths, which `Layout::Put` stores.
 * Measuring adds the padding to the members' needs; arranging takes one axis at a time and works
 * within `Room`, so the group's own length on that axis must be set first. A line shares its
 * length among the members, while a grid gives them equal cells. The grid's row count follows from
 * its width, so that has to be settled before the height is measured.
 */
#include "engine/canvas/layout_group.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/rectangle.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(LayoutGroup, "") { ZV_FIELDS(_padding, _align); }
ZV_DESCRIBE(LinearLayout, "") { ZV_FIELDS(_spacing, _expandWidth, _expandHeight); }
ZV_DESCRIBE(VerticalLayout, "") {}
ZV_DESCRIBE(HorizontalLayout, "") {}
ZV_DESCRIBE(GridLayout, "") { ZV_FIELDS(_cellSize, _spacing, _columns); }

float LayoutGroup::Room(Axis2D axis) const {
  return std::max(0.0f, GetRectangle()->Size()[axis] - _padding.Total()[axis]);
}

float LayoutGroup::StartOf(Axis2D axis, float length) const {
  // A length of 100 in a room of 180 leaves 80; with a left padding of 10 and a `point.x` of 0.5
  // it starts at 50. A length beyond the room makes this negative, and the same point splits the
  // overhang.
  const float spare = Room(axis) - length;
  const Vec2 point = PointOf(_align);
  return axis == kHorizontal ? _padding.left + spare * point.x : _padding.top + spare * (1 - point.y);
}

std::optional<Extent> LinearLayout::Measure(Axis2D axis) {
  const Extent members = Combined(Layout::Members(*GetRectangle()), axis);
  const float padding = Padding().Total()[axis];
  // Stretching its own members is no reason for a group to take more of its parent.
  return Extent{members.min + padding, members.preferred + padding};
}

void LinearLayout::Arrange(Axis2D axis) {
  const std::vector<Rectangle*> members = Layout::Members(*GetRectangle());
  if (axis == _along) {
    ArrangeAlong(members);
  } else {
    ArrangeAcross(members, axis);
  }
}

Extent LinearLayout::Asked(Rectangle& member, Axis2D axis) const {
  Extent extent = Layout::Measure(member, axis);
  const bool expand = axis == kHorizontal ? _expandWidth : _expandHeight;
  if (expand && !extent.isFixed) extent.flexible = std::max(extent.flexible, 1.0f);
  return extent;
}

Extent LinearLayout::Combined(const std::vector<Rectangle*>& members, Axis2D axis) const {
  const bool along = axis == _along;
  // Three members 5 apart have gaps of 10. An empty group is kept out, since its unsigned count
  // less one would wrap around.
  const float gaps = along && !members.empty() ? _spacing * static_cast<float>(members.size() - 1) : 0;
  const auto combine = [along](float& total, float one) { total = along ? total + one : std::max(total, one); };
  Extent all{gaps, gaps};
  for (Rectangle* member : members) {
    const Extent extent = Asked(*member, axis);
    combine(all.min, extent.min);
    combine(all.preferred, extent.preferred);
    combine(all.flexible, extent.flexible);
  }
  return all;
}

void LinearLayout::ArrangeAlong(const std::vector<Rectangle*>& members) const {
  const Extent all = Combined(members, _along);
  const float room = Room(_along);
  // Members give way by the same fraction: with a minimum of 100, 200 preferred and a room of 150,
  // each gets the length halfway between its own two.
  const float comfort = InverseLerp(all.min, all.preferred, room);
  // Just the room beyond the preferred total is shared out: 300 against 200, with shares that add
  // up to 4, gives 25 a share.
  const float perShare = all.flexible > 0 ? std::max(0.0f, room - all.preferred) / all.flexible : 0;
  float start = StartOf(_along, Lerp(all.min, all.preferred, comfort) + perShare * all.flexible);
  for (Rectangle* member : members) {
    const Extent extent = Asked(*member, _along);
    const float length = Lerp(extent.min, extent.preferred, comfort) + perShare * extent.flexible;
    Layout::Put(*member, _along, start, length);
    start += length + _spacing;
  }
}

void LinearLayout::ArrangeAcross(const std::vector<Rectangle*>& members, Axis2D axis) const {
  const float room = Room(axis);
  for (Rectangle* member : members) {
    const Extent extent = Asked(*member, axis);
    // Members do not compete across the line, so each is held against the whole room and aligned
    // by itself.
    const float length = extent.flexible > 0 ? room : std::min(extent.preferred, room);
    Layout::Put(*member, axis, StartOf(axis, length), length);
  }
}

int GridLayout::Columns() const {
  constexpr float kRounding = 0.01f;
  if (_columns > 0) return _columns;
  // The last cell needs no gap after it, so the room gets one more: 320 with cells of 100 and gaps
  // of 10 gives 330 / 110 = 3. `kRounding` keeps such an exact fit from dropping to 2.
  return std::max(1, FloorToInt((Room(kHorizontal) + _spacing.x + kRounding) / (_cellSize.x + _spacing.x)));
}

std::optional<Extent> GridLayout::Measure(Axis2D axis) {
  const int count = static_cast<int>(Layout::Members(*GetRectangle()).size());
  const float padding = Padding().Total()[axis];
  // With the columns left open, the least is one cell and the most wanted is a single row.
  if (axis == kHorizontal && _columns <= 0) return Extent{_cellSize.x + padding, LengthOf(count, axis) + padding};
  const float length = LengthOf(CellsAlong(axis, count), axis) + padding;
  return Extent{length, length};
}

void GridLayout::Arrange(Axis2D axis) {
  const std::vector<Rectangle*> members = Layout::Members(*GetRectangle());
  const int count = static_cast<int>(members.size());
  const int columns = Columns();
  // The block is aligned as a whole, so a last row that is not full still starts at the first
  // column.
  const float start = StartOf(axis, LengthOf(CellsAlong(axis, count), axis));
  for (int index = 0; index < count; ++index) {
    const int cell = axis == kHorizontal ? index % columns : index / columns;
    Layout::Put(*members[index], axis, start + cell * (_cellSize + _spacing)[axis], _cellSize[axis]);
  }
}

float GridLayout::LengthOf(int cells, Axis2D axis) const {
  return cells * _cellSize[axis] + std::max(0, cells - 1) * _spacing[axis];
}

int GridLayout::CellsAlong(Axis2D axis, int count) const {
  if (axis == kHorizontal) return std::min(count, Columns());
  // Rounds up: 7 members in 3 columns make 6 / 3 + 1 = 3 rows. Zero is handled apart, as the
  // formula would give 1.
  return count == 0 ? 0 : (count - 1) / Columns() + 1;
}

}  // namespace engine
