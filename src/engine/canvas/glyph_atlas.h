#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

/// The one texture that holds the glyphs of all fonts, packed row by row as they are first drawn.
class GlyphAtlas {
 public:
  GlyphAtlas();

  const Texture& GetTexture() const { return *_texture; }
  /// Copies in a picture of one channel, top row first. Answers its texture coordinates, or nothing when full.
  std::optional<Rect> Add(const uint8_t* pixels, int width, int height, int rowBytes);

 private:
  Ref<Texture> _texture;
  int _x = 0;
  int _y = 0;
  int _rowHeight = 0;
};

}  // namespace engine
