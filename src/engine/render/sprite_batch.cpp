/*
 * Draws the sprite renderers below its object as one mesh for each texture. Hosting marks the
 * sprites so that cameras pass them over, and the marks are cleared when the batch is disabled or
 * its children change. Collect merges the live sprites once a frame, and later calls in that frame
 * reuse the meshes.
 */
#include "engine/render/sprite_batch.h"

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

ZV_DESCRIBE(SpriteBatch, "") { ZV_FIELDS(drawDistance); }

void SpriteBatch::Enabled() {
  Base::Enabled();
  Host(true);
}

void SpriteBatch::Disabled() {
  Host(false);
  Base::Disabled();
}

void SpriteBatch::ChildrenChanged() {
  if (!IsLive()) return;
  // Letting go of the old list first clears the mark of a sprite that is no longer below the
  // object.
  Host(false);
  Host(true);
}

void SpriteBatch::Host(bool hosted) {
  for (const Ref<SpriteRenderer>& sprite : _sprites) {
    if (sprite) sprite->hosted = false;
  }
  _sprites.Clear();
  if (!hosted) return;
  // Inactive sprites are hosted too, because WorldBounds and a rebuild ask each one whether it is
  // live.
  for (const Ref<SpriteRenderer>& sprite : Owner()->GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
    sprite->hosted = true;
    _sprites.Add(sprite);
  }
}

Bounds SpriteBatch::WorldBounds() const {
  std::optional<Bounds> all;
  for (const Ref<SpriteRenderer>& sprite : _sprites) {
    if (!sprite || !sprite->IsLive() || !sprite->sprite) continue;
    const Bounds bounds = sprite->WorldBounds();
    if (all) {
      all->Encapsulate(bounds);
    } else {
      all = bounds;
    }
  }
  return all.value_or(Bounds{Owner()->Position(), kZero});
}

bool SpriteBatch::IsDrawnBy(const Camera& camera) const {
  // Measured to the centre of all the sprites, so the batch appears and vanishes as a whole.
  return Distance(camera.Owner()->Position(), WorldBounds().center) <= drawDistance;
}

void SpriteBatch::Collect(const DrawView& /*view*/, DrawItems& items) {
  // A view may ask more than once in a frame; the meshes of the first ask serve them all.
  if (_builtInFrame != Clock::FrameCount()) {
    _builtInFrame = Clock::FrameCount();
    // Parts are emptied but kept for reuse. One whose texture no sprite uses any more stays
    // without vertices and is skipped below.
    for (const auto& part : _parts) part->mesh.Clear();
    for (const Ref<SpriteRenderer>& sprite : _sprites) {
      if (!sprite || !sprite->IsLive() || !sprite->sprite) continue;
      const Texture* texture = sprite->sprite->texture.Get();
      // Parts follow the first sprite of each texture: sprites with textures A, B, A are drawn as
      // both of A, then B.
      auto part = std::find_if(_parts.begin(), _parts.end(), [&](const auto& p) { return p->texture == texture; });
      if (part == _parts.end()) {
        // Each part has its own allocation, so the mesh addresses given out in draw items hold
        // when _parts grows.
        part = _parts.insert(_parts.end(), std::make_unique<Part>());
        (*part)->texture = texture;
      }
      DrawItems one;
      // The sprites get an empty view, since the merged mesh has to serve all views of the frame.
      sprite->Collect({}, one);
      for (const DrawItem& item : one) {
        (*part)->mesh.Append(*item.mesh, item.submesh, item.matrix, ToLinear(item.tint));
      }
    }
    for (const auto& part : _parts) part->mesh.Changed();
  }
  for (const auto& part : _parts) {
    if (part->mesh.VertexCount() == 0) continue;
    items.push_back({.mesh = &part->mesh, .material = MaterialToDraw(), .texture = part->texture});
  }
}

}  // namespace engine
