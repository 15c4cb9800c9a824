#pragma once

#include "engine/render/gl/gl_object.h"

namespace engine {

/// The depths that the sun sees, with the cascades side by side. It stays bound to its texture unit.
class ShadowMap {
 public:
  ShadowMap(int sideInPixels, int cascadeCount);

  const int side;
  const int cascades;
  const GlFramebuffer framebuffer;

 private:
  GlTexture _depths;
};

}  // namespace engine
