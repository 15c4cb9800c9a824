#pragma once

#include <string>

#include "engine/canvas/font.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/paragraph.h"

namespace engine {

/// Writes UTF-8 text in its rectangle; lines that do not fit run over. See `ParseRichText` for the tags.
class Text final : public Graphic {
  ZV_TYPE(Text, Graphic);

 public:
  Color shadow = kClear;  ///< Of a copy just below, which keeps the text readable over the world.

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { Change(_text, std::move(text)); }
  /// Empty for the bold one.
  void SetFont(const Ref<Font>& font) { Change(_font, font); }
  float FontSize() const { return _size; }
  void SetFontSize(float size) { Change(_size, size); }
  /// Uses the largest size between the two at which the text fits its rectangle. A `minSize` of 0 turns this off; a
  /// `maxSize` of 0 stands for the font size.
  void SetBestFit(float minSize, float maxSize = 0);
  Alignment GetAlignment() const { return _align; }
  void SetAlignment(Alignment alignment) { Change(_align, alignment); }
  void SetWrap(bool wrap) { Change(_wrap, wrap); }
  /// Whether tags are heeded.
  void SetRichText(bool rich) { Change(_richText, rich); }
  /// A factor on the font's own.
  void SetLineSpacing(float spacing) { Change(_lineSpacing, spacing); }

  /// Without wrapping.
  float PreferredWidth();
  /// At the width that the rectangle has now.
  float PreferredHeight();
  /// The size in use, after best fit.
  float FittedSize();
  /// The box around the lines, in the object's space.
  Rect WrittenRect();

  std::optional<Extent> Measure(Axis2D axis) override;
  void Collect(const GraphicView& view, DrawItems& items) override;
  void FieldsChanged() override;

 private:
  void BuildMesh(const Rect& rect, Mesh& mesh) override;
  Paragraph& GetParagraph();
  Vec2 BreakAt(float fontSize);
  float LargestSize() const { return _minSize > 0 && _maxSize > 0 ? _maxSize : _size; }

  std::string _text;
  Ref<Font> _font;
  float _size = 32;
  float _minSize = 0;
  float _maxSize = 0;
  Alignment _align = Alignment::Center;
  float _lineSpacing = 1;
  bool _wrap = true;
  bool _richText = true;

  std::optional<Paragraph> _paragraph;
  Color _builtColor;
};

}  // namespace engine
