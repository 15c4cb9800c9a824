/*
 * Turns a sprite into one draw item: the built-in quad, stretched to the sprite's size and set by
 * its pivot. Bounds and drawing share one matrix, which needs a sprite, so both test for one
 * first.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(SpriteRenderer, "") { ZV_FIELDS(sprite, color, flipX, flipY); }

Mat4 SpriteRenderer::QuadToWorld() const {
  const Vec2 size = sprite->Size() / sprite->pixelsPerUnit * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  // A flip makes the size negative here too, so the picture mirrors about its pivot. A 2 by 1
  // sprite with pivot (0, 0) has its middle at (1, 0.5).
  return Owner()->LocalToWorld() * ComposeMatrix(Vec3((0.5f - sprite->pivot) * size, 0), kIdentity, Vec3(size, 1));
}

Bounds SpriteRenderer::WorldBounds() const {
  if (!sprite) return {Owner()->Position(), kZero};
  return Bounds::FromSize(kZero, {1, 1, 0}).Transformed(QuadToWorld());
}

void SpriteRenderer::Collect(const DrawView& /*view*/, DrawItems& items) {
  if (!sprite) return;
  items.push_back({.mesh = &sprite->Quad(),
                   .material = MaterialToDraw(),
                   .matrix = QuadToWorld(),
                   .texture = sprite->texture.Get(),
                   .tint = color});
}

}  // namespace engine
