/*
 * Cuts a text into lines and turns these into textured quads. Construction parses the text once
 * and fixes a font and an advance for each character; `Break` can then run repeatedly with other
 * sizes and widths. `BlockIn` and `AddTo` use the result of the latest `Break`, so that has to
 * come first. Advances and line heights are kept for a font size of 1 and scaled when used.
 */
#include "engine/canvas/paragraph.h"

#include "engine/canvas/font.h"
#include "engine/render/mesh.h"

namespace engine {

Paragraph::Paragraph(std::string_view text, bool tags, const Ref<Font>& font, float lineSpacing) {
  const Ref<Font> bold = Font::Bold();
  const Ref<Font> plain = font ? font : bold;
  _ascent = plain->Ascent();
  _lineHeight = plain->LineHeight();
  _lineStep = _lineHeight * lineSpacing;
  for (const StyledCharacter& character : ParseRichText(text, tags)) {
    Font& chosen = character.bold ? *bold : *plain;
    // The font is held by a bare pointer, so it has to outlive the paragraph.
    _letters.push_back({character, &chosen, chosen.Advance(character.code)});
  }
}

Vec2 Paragraph::Break(float fontSize, float width) {
  // A text that is given exactly its preferred width must not wrap for rounding.
  constexpr float kSlack = 0.001f;
  _fontSize = fontSize;
  _splitsWord = false;
  _lines.clear();
  // Lines are filled at a font size of 1, so `fontSize` must not be zero.
  for (size_t next = 0; next < _letters.size();) next = TakeLine(next, width / fontSize + kSlack);
  // The loop ends with the last line break itself, which still opens one more, empty line.
  if (!_letters.empty() && _letters.back().code == '\n') AddLine(_letters.size(), _letters.size());

  _size = {};
  for (const Line& line : _lines) _size.x = std::max(_size.x, line.width * fontSize);
  // Spacing affects just the steps between lines: three lines with a height of 1.2 and a step of
  // 1.8 make 4.8 times the font size.
  if (!_lines.empty()) _size.y = (_lineHeight + _lineStep * static_cast<float>(_lines.size() - 1)) * fontSize;
  return _size;
}

size_t Paragraph::TakeLine(size_t begin, float width) {
  size_t wordStart = begin;
  float pen = 0;
  for (size_t index = begin; index < _letters.size(); ++index) {
    const char32_t code = _letters[index].code;
    if (code == '\n') {
      AddLine(begin, index);
      return index + 1;
    }
    pen += _letters[index].advance;
    // A space may overhang, as `AddLine` trims it. The first letter is taken however narrow the
    // width, or `Break` would never get on.
    if (pen > width && code != ' ' && index > begin) {
      _splitsWord |= wordStart == begin;
      // With a width of 4 and advances of 1, `ab cd` overflows at `d`, and the line ends at index
      // 3, where `cd` starts. Without such a start the word is cut at the letter that overflows.
      const size_t end = wordStart > begin ? wordStart : index;
      AddLine(begin, end);
      return end;
    }
    const bool hyphen = code == '-' && index > wordStart;  // Not a minus sign.
    if (code == ' ' || hyphen) wordStart = index + 1;
  }
  AddLine(begin, _letters.size());
  return _letters.size();
}

void Paragraph::AddLine(size_t begin, size_t end) {
  while (end > begin && _letters[end - 1].code == ' ') --end;
  float width = 0;
  for (size_t index = begin; index < end; ++index) width += _letters[index].advance;
  _lines.push_back({begin, end, width});
}

Rect Paragraph::BlockIn(const Rect& area, Alignment alignment) const {
  const Vec2 corner = area.Min() + (area.Size() - _size) * PointOf(alignment);
  return {corner.x, corner.y, _size.x, _size.y};
}

void Paragraph::AddTo(Mesh& mesh, const Rect& area, Alignment alignment, Color color) const {
  const Rect block = BlockIn(area, alignment);
  // The pen runs along the baseline, one ascent below the top of the block.
  Vec2 pen(0, block.Max().y - _ascent * _fontSize);
  for (const Line& line : _lines) {
    pen.x = block.x + (block.width - line.width * _fontSize) * PointOf(alignment).x;
    for (size_t index = line.begin; index < line.end; ++index) {
      const Letter& letter = _letters[index];
      AddGlyph(mesh, letter, pen, letter.color.value_or(color));
      pen.x += letter.advance * _fontSize;
    }
    pen.y -= _lineStep * _fontSize;
  }
}

void Paragraph::AddGlyph(Mesh& mesh, const Letter& letter, Vec2 pen, Color color) const {
  constexpr float kItalicSlant = 0.2f;
  const Font::Glyph& glyph = letter.font->GetGlyph(letter.code);
  if (glyph.box.width == 0) return;
  const int first = mesh.VertexCount();
  const Vec4 linear = ToLinear(color);
  for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    Vec2 offset = glyph.box.Min() + glyph.box.Size() * corner;
    // Slants about the baseline: a corner 0.5 above it moves right by 0.1, and one below it moves
    // left.
    if (letter.italic) offset.x += offset.y * kItalicSlant;
    mesh.positions.Add(Vec3(pen + offset * _fontSize, 0));
    mesh.uvs.Add(glyph.uv.Min() + glyph.uv.Size() * corner);
    mesh.colors.Add(linear);
  }
  mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace engine
