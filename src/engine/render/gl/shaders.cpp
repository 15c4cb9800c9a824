/*
 * Builds shader programs on demand, one for each variant that is asked for, and keeps them until
 * the end. A variant becomes a list of defines in front of the shared text and the named shader's
 * text; both stages are compiled from that same text. What stays fixed for a program, such as its
 * texture units, is set once after linking, so that using it again takes a lookup and a switch.
 */
#include "engine/render/gl/shaders.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/object/fault.h"
#include "engine/render/embedded_shader.h"
#include "engine/render/reflection_probe.h"

namespace engine {
namespace {

// Every switch is defined, with 0 for off, so the shaders test values and not whether a name
// exists. Counts go in as they are: 4 lamps give "#define LAMPS 4".
std::string SourceOf(const ShaderVariant& variant, GLenum stage) {
  const std::pair<std::string_view, int> switches[] = {
      {"VERTEX", stage == GL_VERTEX_SHADER},
      {"LIT", variant.lit},
      {"TEXTURED", variant.textured},
      {"DISTANCE_FIELD", variant.distanceField},
      {"CUTOUT", variant.cutout},
      {"DISSOLVES", variant.dissolves},
      {"WORN", variant.worn},
      {"GLOSSY", variant.glossy},
      {"FOGGY", variant.foggy},
      {"ADDITIVE", variant.additive},
      {"OPAQUE", variant.opaque},
      {"REFLECTS", variant.reflects},
      {"PROBED", variant.probed},
      {"CLOUDS", variant.clouds},
      {"STARS", variant.stars},
      {"LAMPS", variant.lamps},
      {"CASCADES", variant.cascades},
      {"SHADOW_TAPS", variant.shadowTaps},
  };
  std::string source = "#version 300 es\n";
  for (const auto& [name, value] : switches) source += fmt::format("#define {} {}\n", name, value);
  // The line count starts again at the named shader, so the compiler's remarks about it fit the
  // lines of its own file.
  return fmt::format("{}{}\n#line 1\n{}", source, EmbeddedShader("common"), EmbeddedShader(variant.name));
}

/// Answers what the compiler had to say.
std::string AttachStage(GLuint program, const ShaderVariant& variant, GLenum stage) {
  const std::string source = SourceOf(variant, stage);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  // Longer remarks are cut off to fit; with none, the zeroed array reads as an empty text.
  std::array<char, 1024> remarks{};
  glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
  glAttachShader(program, shader);
  // The program still holds the shader, so OpenGL frees it along with the program.
  glDeleteShader(shader);
  return remarks.data();
}

GLuint Build(const ShaderVariant& variant) {
  const GLuint program = glCreateProgram();
  std::string remarks = AttachStage(program, variant, GL_VERTEX_SHADER);
  remarks += AttachStage(program, variant, GL_FRAGMENT_SHADER);
  // A stage that failed to compile makes linking fail too, so one check covers both stages and the
  // link.
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    glDeleteProgram(program);
    RaiseFault(fmt::format("the {} shader does not compile: {}", variant.name, remarks));
  }
  // Uniforms go to the current program. A name that the variant does not use has location -1,
  // which OpenGL ignores.
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "mainTexture"), kMainUnit);
  glUniform1i(glGetUniformLocation(program, "shadowMap"), kShadowUnit);
  glUniform1i(glGetUniformLocation(program, "noiseTile"), kNoiseUnit);
  glUniform1i(glGetUniformLocation(program, "reflection"), kReflectionUnit);
  if (variant.probed) {
    std::array<GLint, kProbeFaces> units{};
    std::array<Vec3, 3 * kProbeFaces> axes{};
    // Each face takes a unit of its own and three axes in a row: right, up and forward. Those of
    // face 2 stand at 6, 7 and 8.
    for (int face = 0; face < kProbeFaces; ++face) {
      units[face] = static_cast<GLint>(kProbeUnit) + face;
      const Quat turn = ReflectionProbe::FaceRotation(face);
      axes[3 * face] = turn * kRight;
      axes[3 * face + 1] = turn * kUp;
      axes[3 * face + 2] = turn * kForward;
    }
    glUniform1iv(glGetUniformLocation(program, "probeFaces"), kProbeFaces, units.data());
    glUniform3fv(glGetUniformLocation(program, "probeAxes"), axes.size(), &axes[0].x);
  }
  return program;
}

}  // namespace

// The names are plain numbers here, so they are deleted by hand, while the context is still
// current.
Shaders::~Shaders() {
  for (const auto& [variant, program] : _programs) glDeleteProgram(program.name);
}

// The first use of a variant compiles it on the spot, which can take noticeable time. The program
// is left current, so the caller can set uniforms at the returned location straight away.
GLint Shaders::Use(const ShaderVariant& variant) {
  auto found = _programs.find(variant);
  if (found == _programs.end()) {
    const GLuint name = Build(variant);
    found = _programs.emplace(variant, Program{name, glGetUniformLocation(name, "material")}).first;
  }
  glUseProgram(found->second.name);
  return found->second.material;
}

}  // namespace engine
