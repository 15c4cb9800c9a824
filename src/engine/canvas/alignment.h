#pragma once

#include "engine/math/rect.h"
#include "engine/object/enum.h"

namespace engine {

class Reader;
class Value;

/// Where in a rectangle its content sits.
ZV_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// That place, from (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 PointOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

/// Indices into a `Vec2`.
enum Axis2D { kHorizontal, kVertical };

/// The part of its parent that a rectangle hangs on to, in fractions from the bottom left.
///
/// Content writes an `Alignment`, "Fill", "TopEdge", "BottomEdge", "LeftEdge", "RightEdge", "Row", "Column", or
/// [minX, minY, maxX, maxY].
struct Anchors {
  static Anchors At(Vec2 point) { return {point, point}; }
  static Anchors At(Alignment alignment) { return At(PointOf(alignment)); }
  static Anchors Fill() { return {Vec2(0), Vec2(1)}; }

  bool operator==(const Anchors&) const = default;

  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

/// Room along the four sides. Content writes one number, [sides, topAndBottom] or [left, bottom, right, top].
struct Edges {
  Vec2 Total() const { return {left + right, bottom + top}; }
  bool operator==(const Edges&) const = default;

  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

void ReadValue(Reader& reader, const Value& from, Anchors& to);
void ReadValue(Reader& reader, const Value& from, Edges& to);

}  // namespace engine
