/*
 * Gives a rectangle of a texture in pixels and in texture coordinates, and keeps a quad that shows
 * it. The quad is built on first use and again once the coordinates have changed.
 */
#include "engine/render/sprite.h"

#include "engine/object/describe.h"
#include "engine/object/world.h"
#include "engine/render/mesh_shapes.h"

namespace engine {

ZV_DESCRIBE(Sprite, "") {
  describe.LoadedFrom("sprites");
  ZV_FIELDS(texture, rect, border, pivot, pixelsPerUnit);
}

Ref<Sprite> Sprite::Create(const Ref<Texture>& texture, const Rect& rect) {
  const Ref<Sprite> sprite = MakeAsset<Sprite>();
  if (texture) sprite->SetName(texture->Name());
  sprite->texture = texture;
  sprite->rect = rect;
  return sprite;
}

Rect Sprite::PixelRect() const {
  const bool isGiven = rect.width > 0 && rect.height > 0;
  return isGiven || !texture ? rect : Rect::FromMinMax({}, texture->Size());
}

Rect Sprite::UvRect() const {
  if (!texture) return {0, 0, 1, 1};
  // At least 1 each way, so that a texture without size does not cause a division by zero.
  const Vec2 size = glm::max(texture->Size(), Vec2(1));
  // In a texture 256 wide, pixels 64 to 128 become 0.25 to 0.5.
  return Rect::FromMinMax(PixelRect().Min() / size, PixelRect().Max() / size);
}

const Mesh& Sprite::Quad() {
  if (_quad && _quadUvs == UvRect()) return *_quad;
  _quadUvs = UvRect();
  BuildShape(MeshShape::Quad, _quad.emplace());
  // The built shape's coordinates are squeezed into the rectangle: over 0.25 to 0.5, a corner at 1
  // lands on 0.25 + 1 * 0.25 = 0.5.
  for (Vec2& uv : _quad->uvs) uv = _quadUvs.Min() + uv * _quadUvs.Size();
  return *_quad;
}

}  // namespace engine
