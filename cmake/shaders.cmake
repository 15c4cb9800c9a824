# Compiles the text of every .glsl file under `folder` into `target`, for EmbeddedShader().
function(embed_shaders target folder)
  file(GLOB_RECURSE shaders CONFIGURE_DEPENDS ${folder}/*.glsl)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shaders})

  set(cases "")
  foreach(shader IN LISTS shaders)
    cmake_path(GET shader FILENAME file)
    cmake_path(GET shader STEM LAST_ONLY name)
    file(READ ${shader} text)
    string(APPEND cases "  if (name == \"${name}\" || name == \"${file}\") return R\"glsl(${text})glsl\";\n")
  endforeach()

  set(source ${PROJECT_BINARY_DIR}/generated/embedded_shader.cpp)
  file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
#include "engine/render/embedded_shader.h"

std::string_view engine::EmbeddedShader(std::string_view name) {
@cases@  return {};
}
]])
  target_sources(${target} PRIVATE ${source})
endfunction()
