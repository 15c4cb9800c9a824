#pragma once

#include "engine/canvas/graphic.h"

namespace engine {

/// Draws the renderers at and below its object in its turn among the graphics, lit as they would be in the world.
class CanvasModel final : public Graphic {
  ZV_TYPE(CanvasModel, Graphic);

 public:
  void Collect(const GraphicView& view, DrawItems& items) override;
  void Settled(const CanvasState& /*state*/) override { Host(true); }

 protected:
  void Destroyed() override { Host(false); }

 private:
  void Host(bool hosted);
};

}  // namespace engine
