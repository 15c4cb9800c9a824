/*
 * Builds an image's mesh from up to nine patches, so that a sprite's borders keep their
 * proportions while the middle stretches. Each patch is cut to the filled part of the whole
 * picture and then split into triangles. Positions and texture coordinates travel together through
 * the cutting, so the picture is cropped and not squeezed. Without a sprite the texture is used
 * whole, with no borders.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/rectangle.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(Image, "") {
  ZV_FIELDS(_sprite, _texture, _borderScale, _fill, _keepAspect);
  ZV_FIELDS_IN(kShares, _fillAmount);
  ZV_OPERATIONS(SetSprite, SetFillAmount);
}

namespace {

/// A convex outline. Each corner is a position in x and y, and a texture coordinate in z and w.
using Polygon = std::vector<Vec4>;

/// The part of `polygon` on the side of the line through `point` that `normal` points to.
Polygon Cut(const Polygon& polygon, Vec2 point, Vec2 normal) {
  Polygon kept;
  for (size_t index = 0; index < polygon.size(); ++index) {
    const Vec4& from = polygon[index];
    const Vec4& to = polygon[(index + 1) % polygon.size()];
    const float fromSide = Dot(Vec2(from) - point, normal);
    const float toSide = Dot(Vec2(to) - point, normal);
    // A corner on the line itself is kept, and the strict test below then adds no second point
    // there.
    if (fromSide >= 0) kept.push_back(from);
    // With sides 1 and -3 the crossing lies 1 / (1 + 3) = 0.25 of the way along the edge.
    if (fromSide * toSide < 0) kept.push_back(Lerp(from, to, fromSide / (fromSide - toSide)));
  }
  return kept;
}

void AddPolygon(const Polygon& polygon, Mesh& mesh) {
  const int first = mesh.VertexCount();
  for (const Vec4& corner : polygon) {
    mesh.positions.Add({corner.x, corner.y, 0});
    mesh.uvs.Add({corner.z, corner.w});
  }
  // A fan around the first corner, which is right only for a convex outline. Fewer than three
  // corners give no triangle.
  for (int corner = first + 2; corner < mesh.VertexCount(); ++corner) {
    for (int index : {first, corner - 1, corner}) mesh.indices.Add(index);
  }
}

void AddFilled(const Polygon& patch, const Rect& whole, FillDirection direction, float amount, Mesh& mesh) {
  if (amount >= 1) return AddPolygon(patch, mesh);
  const Vec2 center = whole.Center();
  if (direction != FillDirection::Clockwise) {
    const Vec2 growths[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // The table must follow the order of the enum's values.
    const Vec2 growth = growths[static_cast<int>(direction)];
    // Growing along +x by 0.25 in a width of 100, the line lies 25 left of the center, and the
    // quarter to its left is kept.
    return AddPolygon(Cut(patch, center + growth * whole.Size() * (amount - 0.5f), -growth), mesh);
  }
  // A slice of more than half a turn is not convex, so the two halves are cut apart.
  const float angle = 2 * kPi * amount;
  // The hand starts straight up and points to (sin, cos); this is its normal, on the side already
  // swept. At a quarter turn it is (0, 1), which leaves the upper right quarter.
  const Vec2 behindHand(-std::cos(angle), std::sin(angle));
  const Polygon right = Cut(patch, center, {1, 0});
  if (amount <= 0.5f) return AddPolygon(Cut(right, center, behindHand), mesh);
  AddPolygon(right, mesh);
  AddPolygon(Cut(Cut(patch, center, {-1, 0}), center, behindHand), mesh);
}

/// The four lines, across and up, that cut `rect` into nine.
std::array<Vec2, 4> SliceLines(const Rect& rect, Vec2 low, Vec2 high) {
  return {rect.Min(), rect.Min() + low, rect.Max() - high, rect.Max()};
}

}  // namespace

void Image::SetFillAmount(float amount) {
  // The amount has no part in `Measure`, so only the mesh is renewed and the layout is left alone.
  if (std::exchange(_fillAmount, Clamp01(amount)) != Clamp01(amount)) MarkMeshStale();
}

Vec2 Image::NativeSize() const { return _sprite ? _sprite->Size() : _texture ? _texture->Size() : Vec2(); }

void Image::SetNativeSize() {
  if (!_sprite && !_texture) return;
  const auto rectangle = GetRectangle();
  const Anchors anchors = rectangle->GetAnchors();
  rectangle->SetAnchors(Anchors::At((anchors.min + anchors.max) / 2.0f));
  rectangle->SetSize(NativeSize());
}

std::optional<Extent> Image::Measure(Axis2D axis) {
  if (!_sprite && !_texture) return std::nullopt;
  return Extent{0, NativeSize()[axis]};
}

void Image::Collect(const GraphicView& view, DrawItems& items) {
  DrawItem item = MakeItem(Shading::Unlit, view);
  item.texture = (_sprite ? _sprite->texture : _texture).Get();
  items.push_back(item);
}

Rect Image::PictureRect(const Rect& rect) const {
  const Vec2 native = NativeSize();
  if (!_keepAspect || native.x <= 0 || native.y <= 0) return rect;
  // The smaller ratio fits both sides: a 200 by 100 picture in a square of 100 becomes 100 by 50.
  const Vec2 size = native * std::min(rect.width / native.x, rect.height / native.y);
  // The pivot is the origin of the object's space, so the shrunken picture stays put around it.
  const Vec2 corner = -size * GetRectangle()->Pivot();
  return Rect::FromMinMax(corner, corner + size);
}

void Image::BuildMesh(const Rect& rect, Mesh& mesh) {
  if (rect.width <= 0 || rect.height <= 0 || _fillAmount <= 0) return;
  const Rect whole = PictureRect(rect);
  const Rect uvRect = _sprite ? _sprite->UvRect() : Rect{0, 0, 1, 1};
  const Vec4 border = _sprite ? _sprite->border : Vec4();
  const Vec2 low(border.x, border.y);
  const Vec2 high(border.z, border.w);

  // Where the borders do not fit, all shrink alike, so that round corners stay round.
  const Vec2 fitting = whole.Size() / glm::max(low + high, kTinyLength);
  // Borders of 20 and 20 in a width of 30 get a scale of at most 0.75, and so take 15 each.
  const float scale = std::min({_borderScale, fitting.x, fitting.y});
  // Texture borders are measured in the picture's own pixels and do not follow `scale`; only the
  // positions do.
  const Vec2 uvPerPixel = uvRect.Size() / glm::max(NativeSize(), 1.0f);
  const auto at = SliceLines(whole, low * scale, high * scale);
  const auto uv = SliceLines(uvRect, low * uvPerPixel, high * uvPerPixel);
  const auto corner = [&](int column, int row) { return Vec4(at[column].x, at[row].y, uv[column].x, uv[row].y); };

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Skips patches with no area. Without borders only the middle one remains.
      if (at[column].x >= at[column + 1].x || at[row].y >= at[row + 1].y) continue;
      const Polygon patch{corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                          corner(column + 1, row)};
      // Passes the whole rectangle, so that one fill line runs through all the patches.
      AddFilled(patch, whole, _fill, _fillAmount, mesh);
    }
  }
}

}  // namespace engine
