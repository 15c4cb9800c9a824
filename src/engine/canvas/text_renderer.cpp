/*
 * Draws a paragraph at its object, with no rectangle to fit. A change of text or fields discards
 * the paragraph and marks the mesh stale; the layout is made again when next needed, the mesh at
 * the next collection.
 */
#include "engine/canvas/text_renderer.h"

#include "engine/canvas/canvas_system.h"
#include "engine/object/describe.h"

namespace engine {

ZV_DESCRIBE(TextRenderer, "") {
  ZV_FIELDS(_text, _font, _color, _align);
  ZV_FIELDS_IN(kLengths, _size, _width);
  ZV_OPERATIONS(SetText);
}

void TextRenderer::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  FieldsChanged();
}

// The exchange stores the colour even when the mesh is already stale, since `|=` evaluates its
// right side regardless.
void TextRenderer::SetColor(Color color) { _meshIsStale |= std::exchange(_color, color) != color; }

Bounds TextRenderer::WorldBounds() const {
  const Rect block = GetParagraph().BlockIn({}, _align);
  return Bounds::FromMinMax({block.Min(), 0}, {block.Max(), 0}).Transformed(Owner()->LocalToWorld());
}

void TextRenderer::Collect(const DrawView& /*view*/, DrawItems& items) {
  if (std::exchange(_meshIsStale, false)) {
    _mesh.Clear();
    GetParagraph().AddTo(_mesh, {}, _align, WithAlpha(_color, 1));
  }
  items.push_back({.mesh = &_mesh,
                   .material = MaterialToDraw(),
                   .matrix = Owner()->LocalToWorld(),
                   .texture = &CanvasSystem::Get().Atlas().GetTexture(),
                   .tint = WithAlpha(kWhite, _color.a)});
}

void TextRenderer::FieldsChanged() {
  _paragraph.reset();
  _meshIsStale = true;
  Renderer::FieldsChanged();
}

Ref<Material> TextRenderer::DefaultMaterial() const {
  return CanvasSystem::Get().PlainMaterial(Shading::DistanceGlyph, true);
}

const Paragraph& TextRenderer::GetParagraph() const {
  // Breaking once is enough, because `FieldsChanged` discards the whole paragraph, and with it the
  // breaks made for the old size and width.
  if (!_paragraph) _paragraph.emplace(_text, true, _font, 1).Break(_size, _width > 0 ? _width : kInfinity);
  return *_paragraph;
}

}  // namespace engine
