/*
 * Ties the names that OpenGL hands out to the lifetime of C++ objects: one template, given a
 * generating and a deleting function, becomes the owner of a buffer, a texture or another kind of
 * object. Both ends of that lifetime call OpenGL, so a context has to be current at each.
 */
#pragma once

#include <GLES3/gl3.h>

namespace engine {

/// Owns one of OpenGL's named objects.
template <void (*kGenerate)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class GlObject {
 public:
  GlObject() { kGenerate(1, &_name); }
  ~GlObject() { kDelete(1, &_name); }
  // A copy would delete the same name a second time.
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetSwitch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// For the bound texture.
inline void SetSampling(GLint shrink, GLint enlarge, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrink);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine
