#pragma once

#include "engine/content/bitmap.h"
#include "engine/render/gl/gl_object.h"

namespace engine {

/// Colour and depth to draw into. With a single sample, the colour is a texture.
class RenderTarget {
 public:
  RenderTarget(glm::ivec2 pixels, int sampleCount, int depthBits = 24);

  const glm::ivec2 size;
  const int samples;
  const int depthBits;
  const GlFramebuffer framebuffer;
  const GlTexture texture;

 private:
  GlRenderbuffer _color;
  GlRenderbuffer _depth;
};

/// Clears colour and depth of the bound framebuffer, within the scissor if that is on.
void ClearFramebuffer(GLbitfield buffers, Color color = kClear);
void CopyFramebuffer(GLuint from, GLuint to, glm::ivec2 size);
Bitmap ReadFramebuffer(GLuint framebuffer, glm::ivec2 size);

}  // namespace engine
