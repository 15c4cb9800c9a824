#pragma once

#include "engine/math/rect.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

/// A rectangle of a texture.
///
/// A path names a file in `sprites/`, or else the whole of a texture: "ui/panel", or "ui/panel|24" for the same with
/// a border of 24 pixels all round.
class Sprite : public Asset {
  ZV_TYPE(Sprite, Asset);

 public:
  /// An empty `rect` takes the whole texture.
  static Ref<Sprite> Create(const Ref<Texture>& texture, const Rect& rect = {});

  Ref<Texture> texture;
  Rect rect;                  ///< Pixels from the bottom left; empty for the whole texture.
  Vec4 border;                ///< Pixels that nine-slicing does not stretch: left, bottom, right, top.
  Vec2 pivot{0.5f, 0.5f};     ///< The point, in 0..1, that a sprite renderer puts at its object.
  float pixelsPerUnit = 100;  ///< Its size in the world.

  /// `rect`, or else the whole texture.
  Rect PixelRect() const;
  /// The same in texture coordinates.
  Rect UvRect() const;
  /// In pixels.
  Vec2 Size() const { return PixelRect().Size(); }
  /// The built-in quad with this sprite on it, shared so that its renderers are drawn together.
  const Mesh& Quad();

 private:
  std::optional<Mesh> _quad;
  Rect _quadUvs;
};

}  // namespace engine
