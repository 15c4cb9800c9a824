#pragma once

namespace engine {

/// What was sent to the graphics card for one picture.
struct FrameCost {
  int drawCalls = 0;
  int triangles = 0;
  int shadowDrawCalls = 0;  ///< On top of the others.
  int shadowTriangles = 0;
};

}  // namespace engine
