/*
 * Loads a scalable typeface through FreeType and answers measures and pictures of its characters.
 * `Read` must succeed before the others can use the face. Advances and glyphs are worked out at
 * the first request and then kept; a new glyph is rendered, turned into a distance field and
 * packed into the shared atlas.
 */
#include "engine/canvas/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/distance_field.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(Font, "") { describe.LoadedFrom("fonts", ".ttf", &Font::Read); }

namespace {

/// Glyphs are kept at this one size, as distances from their outline, which stay sharp at any other.
constexpr int kPixelsPerEm = 64;

}  // namespace

struct Font::Face {
  // Releases the face along with the library, so the face needs no call of its own.
  ~Face() { FT_Done_FreeType(library); }

  FT_Library library = nullptr;
  FT_Face face = nullptr;  ///< Belongs to the library.
};

Font::Font() : _face(std::make_unique<Face>()) {}
Font::~Font() = default;

Ref<Font> Font::Bold() { return Load<Font>("bold"); }

std::unique_ptr<Asset> Font::Read(const std::filesystem::path& file, Reader& reader) {
  auto font = std::make_unique<Font>();
  auto& [library, face] = *font->_face;
  // The order matters: each test relies on the one before it. On failure `font` goes out of scope,
  // and `Face` releases whatever was opened.
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
    reader.Problem("this is no scalable font");
    return nullptr;
  }
  FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
  font->_ascent = static_cast<float>(face->ascender) / face->units_per_EM;
  font->_lineHeight = static_cast<float>(face->height) / face->units_per_EM;
  return font;
}

float Font::Advance(char32_t character) {
  // A new entry starts at 0 and stays so if the character fails to load, so it is not tried again.
  const auto [entry, isNew] = _advances.try_emplace(character);
  const FT_Face face = _face->face;
  // Unscaled metrics are in font units, hence the division by the units of an em.
  if (isNew && FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0) {
    entry->second = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
  }
  return entry->second;
}

const Font::Glyph& Font::GetGlyph(char32_t character) {
  const auto [entry, isNew] = _glyphs.try_emplace(character);
  // Empty results are kept as well, so a space is loaded only once.
  if (isNew) entry->second = Draw(character);
  return entry->second;
}

Font::Glyph Font::Draw(char32_t character) {
  // Distances taken from a rendered bitmap survive overlapping contours, and our own sweeps over it take a tenth of
  // the time that FreeType's do.
  if (FT_Load_Char(_face->face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
  const FT_Bitmap& coverage = _face->face->glyph->bitmap;
  // A positive pitch means that the top row comes first, as `FromCoverage` expects.
  if (coverage.width == 0 || coverage.pixel_mode != FT_PIXEL_MODE_GRAY || coverage.pitch <= 0) return {};

  const int rows = static_cast<int>(coverage.rows);
  const DistanceField field = DistanceField::FromCoverage({coverage.buffer, static_cast<size_t>(rows) * coverage.pitch},
                                                          static_cast<int>(coverage.width), rows, coverage.pitch);
  const auto uv = CanvasSystem::Get().Atlas().Add(field.values.data(), field.width, field.height, field.width);
  if (!uv) return {};
  const FT_GlyphSlot slot = _face->face->glyph;
  // `bitmap_top` is measured up from the baseline, so taking off the rows gives the bottom edge.
  // With left 4, top 46 and 46 rows, the corner is (-4, -8), or (-0.0625, -0.125) of an em.
  const Vec2 corner(slot->bitmap_left - DistanceField::kSpread, slot->bitmap_top - rows - DistanceField::kSpread);
  const Vec2 size(field.width, field.height);
  return {Rect::FromMinMax(corner / Vec2(kPixelsPerEm), (corner + size) / Vec2(kPixelsPerEm)), *uv};
}

}  // namespace engine
