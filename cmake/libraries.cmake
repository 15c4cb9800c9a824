# `basics` is what all code may use; `third_party` is for the engine's own sources.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet) # The single-precision build.
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 glesv2 egl openal)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET tinygltf stb freetype2 libsodium)

# Recast comes with no package description.
add_library(recast INTERFACE)
find_path(Recast_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(recast SYSTEM INTERFACE ${Recast_INCLUDE_DIR})
foreach(name Recast Detour DetourCrowd DetourTileCache)
  find_library(${name}_LIBRARY ${name} REQUIRED)
  target_link_libraries(recast INTERFACE ${${name}_LIBRARY})
endforeach()

add_library(basics INTERFACE)
target_include_directories(basics INTERFACE src)
target_compile_definitions(basics INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(basics INTERFACE glm::glm fmt::fmt)

add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::Bullet PkgConfig::Platform PkgConfig::Formats recast
                      nlohmann_json::nlohmann_json spdlog::spdlog CLI11::CLI11 Threads::Threads)
