#pragma once

#include <string>

#include "engine/canvas/font.h"
#include "engine/canvas/paragraph.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Writes text in the world, with no canvas. It reads the right way round to someone who looks along its +z.
class TextRenderer final : public Renderer {
  ZV_TYPE(TextRenderer, Renderer);

 public:
  const std::string& GetText() const { return _text; }
  /// See `ParseRichText` for the tags.
  void SetText(std::string text);
  Color GetColor() const { return _color; }
  void SetColor(Color color);

  Bounds WorldBounds() const override;
  void Collect(const DrawView& view, DrawItems& items) override;
  void FieldsChanged() override;

 protected:
  Ref<Material> DefaultMaterial() const override;

 private:
  const Paragraph& GetParagraph() const;

  std::string _text;
  Ref<Font> _font;  ///< Empty for the bold one.
  Color _color;
  float _size = 1;                       ///< The font size in metres.
  float _width = 0;                      ///< Where lines wrap; 0 for never.
  Alignment _align = Alignment::Center;  ///< Also the point of the block that lies at the object.

  mutable std::optional<Paragraph> _paragraph;
  Mesh _mesh;
  bool _meshIsStale = true;
};

}  // namespace engine
