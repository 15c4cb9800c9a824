#pragma once

#include <optional>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class SpriteRenderer;

/// Draws the sprite renderers at and below its object as one mesh for each texture, so that a screen of many small
/// sprites, such as the segments of a handheld game, costs a draw call or two. Beyond `drawDistance` it draws none.
///
/// The sprites keep their own colours, read in the frame that draws them, so fading one costs nothing more.
class SpriteBatch : public Renderer {
  ZV_TYPE(SpriteBatch, Renderer);

 public:
  SpriteBatch() { castShadows = false; }

  float drawDistance = 5;  ///< Metres from the camera to the middle of the sprites.

  /// The sprites it draws now; it takes them over when enabled, and when its children change.
  const List<Ref<SpriteRenderer>>& Sprites() const { return _sprites; }

  Bounds WorldBounds() const override;
  void Collect(const DrawView& view, DrawItems& items) override;
  bool IsDrawnBy(const Camera& camera) const override;

 protected:
  Ref<Material> DefaultMaterial() const override { return Material::PlainBlended(); }
  void Enabled() override;
  void Disabled() override;
  void ChildrenChanged() override;

 private:
  void Host(bool hosted);

  List<Ref<SpriteRenderer>> _sprites;
  struct Part {
    const Texture* texture = nullptr;
    Mesh mesh;
  };
  std::vector<std::unique_ptr<Part>> _parts;
  int _builtInFrame = -1;
};

}  // namespace engine
