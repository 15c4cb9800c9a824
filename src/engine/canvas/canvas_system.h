#pragma once

#include <map>
#include <optional>

#include "engine/canvas/glyph_atlas.h"
#include "engine/object/service.h"
#include "engine/render/material.h"

namespace engine {

class Canvas;

/// Keeps the enabled canvases settled, and holds what their graphics share.
class CanvasSystem : public Service<CanvasSystem> {
 public:
  /// In the order of their enabling.
  const List<Ref<Canvas>>& Canvases() const { return _canvases; }
  /// Brings every canvas up to date. The application does this before LateFrame, and again before drawing.
  void Settle();

  GlyphAtlas& Atlas() { return _atlas ? *_atlas : _atlas.emplace(); }
  /// Blended and two-sided. Only `inWorld` is it fogged, and hidden by what stands in front.
  Ref<Material> PlainMaterial(Shading shading, bool inWorld);

 private:
  friend class Canvas;

  List<Ref<Canvas>> _canvases;
  std::optional<GlyphAtlas> _atlas;
  std::map<std::pair<Shading, bool>, Ref<Material>> _materials;
};

}  // namespace engine
