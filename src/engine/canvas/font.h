#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/math/rect.h"
#include "engine/object/object.h"

namespace engine {

/// A typeface from `fonts/`. All its measures are for a font size of 1.
class Font final : public Asset {
  ZV_TYPE(Font, Asset);

 public:
  /// A character's picture, which is empty for a space.
  struct Glyph {
    Rect box;  ///< From the pen on the baseline.
    Rect uv;   ///< In the glyph atlas.
  };

  /// The one that a text has unless it names another, and that the bold tag switches to.
  static Ref<Font> Bold();

  Font();
  ~Font() override;

  /// From the top of a line to its baseline.
  float Ascent() const { return _ascent; }
  float LineHeight() const { return _lineHeight; }
  float Advance(char32_t character);
  /// Draws it into the atlas when first asked.
  const Glyph& GetGlyph(char32_t character);

 private:
  struct Face;

  static std::unique_ptr<Asset> Read(const std::filesystem::path& file, Reader& reader);
  Glyph Draw(char32_t character);

  std::unique_ptr<Face> _face;
  float _ascent = 1;
  float _lineHeight = 1;
  std::unordered_map<char32_t, float> _advances;
  std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
