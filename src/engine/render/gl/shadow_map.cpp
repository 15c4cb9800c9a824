/*
 * Lays the cascades' depths in a row within one texture and ties it to a framebuffer that has no
 * colour.
 */
#include "engine/render/gl/shadow_map.h"

#include "engine/render/gl/shaders.h"

namespace engine {

ShadowMap::ShadowMap(int sideInPixels, int cascadeCount) : side(sideInPixels), cascades(cascadeCount) {
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, _depths);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side * cascades, side);
  SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // From here on, texture binds go to the main unit and leave the depths bound to theirs.
  glActiveTexture(GL_TEXTURE0 + kMainUnit);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths, 0);
}

}  // namespace engine
