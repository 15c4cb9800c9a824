#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

/// Draws tyre marks, strokes and drops of paint on the ground. Does nothing yet.
// TODO(paint trails): only declared.
class zvPaintTrailRenderer : public Component {
  ZV_TYPE(zvPaintTrailRenderer, Component);

 public:
  bool useColor = false;
  Color drawColor;

  int AddMark(const Vec3& position, const Vec3& normal, float width, int lastIndex, float intensity) {
    LogNotBuilt("zvPaintTrailRenderer.AddMark");
    return lastIndex;
  }
  int AddDrop(const Vec3& position, const Vec3& normal, const Vec3& xVect, float width, float intensity) {
    LogNotBuilt("zvPaintTrailRenderer.AddDrop");
    return -1;
  }
};

}  // namespace game
