/*
 * Makes framebuffers with colour and depth, and clears, copies and reads them. Building a target
 * puts the earlier framebuffer back, so it can happen in the middle of a pass, whereas copying and
 * reading leave their framebuffers bound.
 */
#include "engine/render/gl/render_target.h"

namespace engine {
namespace {

void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  // Zero asks for ordinary storage without multisampling.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 pixels, int sampleCount, int depth)
    : size(pixels), samples(sampleCount), depthBits(depth) {
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  Attach(_depth, GL_DEPTH_ATTACHMENT, depthBits <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24, size, samples);
  if (samples > 1) {
    Attach(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  } else {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  }
  // A scissor left on would confine the clear, and the rest of the new storage would stay
  // undefined.
  glDisable(GL_SCISSOR_TEST);
  ClearFramebuffer(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void ClearFramebuffer(GLbitfield buffers, Color color) {
  // OpenGL skips clearing depth while writing it is switched off, as see-through items leave it.
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(buffers);
}

void CopyFramebuffer(GLuint from, GLuint to, glm::ivec2 size) {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // Both rectangles are equal, as OpenGL ES demands when several samples are resolved into one.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Needs a framebuffer with a single sample; one with more has to be copied into such a one first.
// The bottom row comes first.
Bitmap ReadFramebuffer(GLuint framebuffer, glm::ivec2 size) {
  Bitmap bitmap(size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  return bitmap;
}

}  // namespace engine
