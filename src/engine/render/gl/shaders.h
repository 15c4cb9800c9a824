#pragma once

#include <map>
#include <string_view>

#include "engine/render/gl/gl_object.h"

namespace engine {

/// The units that the shaders read their textures from.
enum TextureUnit : GLuint { kMainUnit, kShadowUnit, kNoiseUnit, kReflectionUnit, kProbeUnit };
/// A probe's six faces take this unit and the five after it.
inline constexpr int kProbeFaces = 6;

/// One build of a shader. A software renderer runs both sides of every branch, so what is not needed is left out.
struct ShaderVariant {
  auto operator<=>(const ShaderVariant&) const = default;

  std::string_view name;  ///< Of its file.
  bool lit = false;
  bool textured = false;
  bool distanceField = false;
  bool cutout = false;
  bool dissolves = false;
  bool worn = false;
  bool glossy = false;
  bool foggy = false;
  bool additive = false;
  bool opaque = false;
  bool reflects = false;
  bool probed = false;  ///< A glossy surface mirrors a probe's pictures.
  bool clouds = false;
  bool stars = false;
  int lamps = 0;
  int cascades = 0;
  int shadowTaps = 0;
};

/// Compiles each variant when it is first used.
class Shaders {
 public:
  Shaders() = default;
  Shaders(const Shaders&) = delete;
  ~Shaders();

  /// Answers the place of its `material` array. A shader that does not compile is a fault.
  GLint Use(const ShaderVariant& variant);

 private:
  struct Program {
    GLuint name;
    GLint material;
  };

  std::map<ShaderVariant, Program> _programs;
};

}  // namespace engine
