/*
 * Lays out text through one cached paragraph, which a field change discards and the next use
 * builds again. Measuring, fitting and mesh building all break that same paragraph at their own
 * size, so code that reads its lines must first break it at the size it wants.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rectangle.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(Text, "") {
  ZV_FIELDS(shadow, _text, _font, _align, _lineSpacing, _wrap, _richText);
  ZV_FIELDS_IN(kCanvasLengths, _size, _minSize, _maxSize);
  ZV_OPERATIONS(SetText);
}

void Text::SetBestFit(float minSize, float maxSize) {
  Change(_minSize, minSize);
  Change(_maxSize, maxSize);
}

float Text::PreferredWidth() { return GetParagraph().Break(LargestSize(), kInfinity).x; }

float Text::PreferredHeight() { return BreakAt(LargestSize()).y; }

float Text::FittedSize() {
  constexpr float kSlack = 0.1f;
  if (_minSize <= 0) return _size;
  const Vec2 room = GetRectangle()->Size() + kSlack;
  // Goes down from the largest size in steps of one. From 20 with a minimum of 17.5 it tries 20,
  // 19 and 18, then settles for 17.5 without testing that it fits.
  for (float size = LargestSize(); size > _minSize; --size) {
    const Vec2 block = BreakAt(size);
    if (block.x <= room.x && block.y <= room.y && !GetParagraph().SplitsWord()) return size;
  }
  return std::min(_minSize, LargestSize());
}

Rect Text::WrittenRect() {
  // Measuring may have left the paragraph broken at another size or width.
  BreakAt(FittedSize());
  return GetParagraph().BlockIn(GetRectangle()->LocalRect(), _align);
}

std::optional<Extent> Text::Measure(Axis2D axis) {
  const bool canShrink = _minSize > 0 || (axis == kHorizontal && _wrap);
  const float preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight();
  return Extent{canShrink ? 0 : preferred, preferred};
}

void Text::Collect(const GraphicView& view, DrawItems& items) {
  constexpr float kShadowDrop = 0.07f;  // Of the font size.
  if (_text.empty()) return;
  // The colour is in the mesh, where tags can replace it. Only the alpha is left to the tint.
  const Color opaque = WithAlpha(color, 1);
  // Both colours are opaque here, so a change of alpha alone compares equal and keeps the mesh.
  if (std::exchange(_builtColor, opaque) != opaque) MarkMeshStale();
  DrawItem item = MakeItem(Shading::DistanceGlyph, view);
  item.texture = &CanvasSystem::Get().Atlas().GetTexture();
  item.tint = WithAlpha(kWhite, item.tint.a);
  if (shadow.a > 0) {
    // The shadow enters the list before the text. Its tint is multiplied by the item's, so it
    // fades along with the text.
    DrawItem& under = items.emplace_back(item);
    under.tint = shadow * item.tint;
    // Moves the copy down the object's own y axis: with a `_size` of 32 by 2.24 units.
    under.matrix[3] -= item.matrix[1] * (_size * kShadowDrop);
  }
  items.push_back(item);
}

void Text::FieldsChanged() {
  _paragraph.reset();
  Graphic::FieldsChanged();
}

void Text::BuildMesh(const Rect& rect, Mesh& mesh) {
  BreakAt(FittedSize());
  GetParagraph().AddTo(mesh, rect, _align, _builtColor);
}

Paragraph& Text::GetParagraph() {
  if (!_paragraph) _paragraph.emplace(_text, _richText, _font, _lineSpacing);
  return *_paragraph;
}

Vec2 Text::BreakAt(float fontSize) {
  const float width = GetRectangle()->Width();
  return GetParagraph().Break(fontSize, _wrap && width > 0 ? width : kInfinity);
}

}  // namespace engine
