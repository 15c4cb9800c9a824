#pragma once

#include <vector>

#include "engine/canvas/alignment.h"
#include "engine/canvas/rich_text.h"
#include "engine/object/ref.h"

namespace engine {

class Font;
class Mesh;

/// A text in a font, which can be broken into lines, measured and turned into triangles.
class Paragraph {
 public:
  /// An empty `font` is the bold one.
  Paragraph(std::string_view text, bool tags, const Ref<Font>& font, float lineSpacing);

  /// Breaks it into lines no wider than `width`, which may be infinite. Answers the size of the block.
  Vec2 Break(float fontSize, float width);
  /// Whether the last `Break` had to split a word.
  bool SplitsWord() const { return _splitsWord; }

  /// Where the block of the last `Break` lies when it is aligned in `area`.
  Rect BlockIn(const Rect& area, Alignment alignment) const;
  /// Adds that block's glyphs, facing -z. `color` is for the characters that have no colour tag.
  void AddTo(Mesh& mesh, const Rect& area, Alignment alignment, Color color) const;

 private:
  struct Letter : StyledCharacter {
    Font* font;
    float advance;
  };
  struct Line {
    size_t begin;
    size_t end;
    float width;  ///< For a font size of 1, without trailing spaces.
  };

  /// Answers where the next line begins.
  size_t TakeLine(size_t begin, float width);
  void AddLine(size_t begin, size_t end);
  void AddGlyph(Mesh& mesh, const Letter& letter, Vec2 pen, Color color) const;

  std::vector<Letter> _letters;
  float _ascent = 0;
  float _lineHeight = 0;
  float _lineStep = 0;

  std::vector<Line> _lines;
  float _fontSize = 1;
  Vec2 _size;
  bool _splitsWord = false;
};

}  // namespace engine
