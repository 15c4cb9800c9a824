#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// How a texture runs along a line.
ZV_ENUM(LineTextureMode, Stretch, Tile);

/// The base of lines and trails: a band along points that turns its face to each camera.
class Ribbon : public Renderer {
  ZV_TYPE(Ribbon, Renderer);

 public:
  Ribbon() { castShadows = false; }

  float startWidth = 1;  ///< In the world, whatever the object's scale.
  float endWidth = 1;
  Color startColor;
  Color endColor;
  LineTextureMode textureMode = LineTextureMode::Stretch;  ///< Tiles are one unit long.

  void SetWidth(float width) { startWidth = endWidth = width; }

  Bounds WorldBounds() const override;
  void Collect(const DrawView& view, DrawItems& items) override;

 protected:
  Ref<Material> DefaultMaterial() const override { return Material::PlainBlended(); }
  /// In the world, from the start to the end.
  virtual std::vector<Vec3> Path() const = 0;

 private:
  Mesh _mesh;
};

}  // namespace engine
