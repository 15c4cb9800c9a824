#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a sprite in its object's x-y plane, the right way round when seen along +z.
class SpriteRenderer : public Renderer {
  ZV_TYPE(SpriteRenderer, Renderer);

 public:
  SpriteRenderer() { castShadows = false; }

  Ref<Sprite> sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;

  Bounds WorldBounds() const override;
  void Collect(const DrawView& view, DrawItems& items) override;

 protected:
  Ref<Material> DefaultMaterial() const override { return Material::PlainBlended(); }

 private:
  /// From the built-in quad to the world.
  Mat4 QuadToWorld() const;
};

}  // namespace engine
