#pragma once

#include "engine/render/ribbon.h"

namespace engine {

/// Draws a line through points.
class LineRenderer : public Ribbon {
  ZV_TYPE(LineRenderer, Ribbon);

 public:
  List<Vec3> points;
  bool worldSpace = true;  ///< Off for points that move with the object.
  bool loop = false;

 protected:
  std::vector<Vec3> Path() const override;
};

}  // namespace engine
