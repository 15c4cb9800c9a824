#pragma once

#include <string_view>

namespace engine {

/// Switches that every material's shader may read, set for the whole picture at once. The built-in shaders read none
/// of them; they are kept for the materials and components that name them.
class ShaderKeywords {
 public:
  static void Enable(std::string_view keyword);
  static void Disable(std::string_view keyword);
  static bool IsEnabled(std::string_view keyword);
};

}  // namespace engine
