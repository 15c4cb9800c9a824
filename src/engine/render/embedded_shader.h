#pragma once

#include <string_view>

namespace engine {

/// The text of a .glsl file anywhere under src/engine, by its file name with or without ".glsl"; empty if there is
/// none.
std::string_view EmbeddedShader(std::string_view name);

}  // namespace engine
