#pragma once

#include "engine/canvas/canvas_element.h"

namespace engine {

/// Keeps a `BoxCollider` on its object as large as the part of the rectangle that can be hit, for scene rays to find.
///
/// On the layer "UI" the box stays out of the world's physics. Whether it is enabled is left to others.
class RectangleCollider final : public CanvasElement {
  ZV_TYPE(RectangleCollider, CanvasElement);

 public:
  void Settled(const CanvasState& state) override;

 protected:
  void Created() override;

 private:
  Rect Unclipped(const CanvasState& state) const;

  float _depth = 1;  ///< Where two overlap, a ray meets the deeper one first.
};

}  // namespace engine
