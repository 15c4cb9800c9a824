/*
 * Packs pictures from left to right in rows, each row as high as its highest picture, and never
 * moves or frees one, so coordinates handed out stay valid.
 */
#include "engine/canvas/glyph_atlas.h"

#include "engine/app/log.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"

namespace engine {

namespace {

constexpr int kSide = 2048;  // Room for about a thousand glyphs.
constexpr int kGap = 1;

}  // namespace

GlyphAtlas::GlyphAtlas() : _texture(MakeAsset<Texture>()) {
  _texture->repeats = false;
  _texture->mipmaps = false;
  _texture->EditPixels() = Bitmap(kSide, kSide, Bitmap::kAlphaOnly);
}

std::optional<Rect> GlyphAtlas::Add(const uint8_t* pixels, int width, int height, int rowBytes) {
  if (_x + width > kSide) {
    _x = 0;
    // The new row starts at height 0 again, or it would inherit the height of the last.
    _y += std::exchange(_rowHeight, 0) + kGap;
  }
  if (width > kSide || _y + height > kSide) {
    LogWarning("The glyph atlas is full");
    return std::nullopt;
  }
  uint8_t* bytes = _texture->EditPixels().bytes.data();
  for (int row = 0; row < height; ++row) {
    // Turns the picture over, bottom row first: with height 10 and `_y` 0, source row 0 lands in
    // row 9.
    std::copy_n(pixels + row * rowBytes, width, bytes + (_y + height - 1 - row) * kSide + _x);
  }
  const Vec2 corner(_x, _y);
  _x += width + kGap;
  _rowHeight = std::max(_rowHeight, height);
  return Rect::FromMinMax(corner / Vec2(kSide), (corner + Vec2(width, height)) / Vec2(kSide));
}

}  // namespace engine
