# Language, warnings, and what keeps builds quick and repeatable.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Fast enough to play, quick to compile, with assertions and line numbers.
set(CMAKE_CXX_FLAGS_DEVELOPMENT "-O1 -g1")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all \
-D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized")

add_compile_options(
  -Wall -Wextra -Werror
  -Wno-missing-field-initializers # Leaving members at their defaults is the point of an aggregate.
  -Wno-unused-parameter # Overrides keep the names of what they are given.
  -Wno-range-loop-construct -Wno-class-memaccess # Zero-initialised glm vectors are plain data but not "trivial".
  -Wno-restrict # GCC 12 raises it falsely inside std::string.
  # So it does these two once -O3 inlines the building of strings far enough.
  $<$<CONFIG:Release>:-Wno-stringop-overflow$<SEMICOLON>-Wno-stringop-overread>
  -ffp-contract=off # One seed gives one run on every processor.
  -fno-math-errno
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let checkouts share a cache; the sloppiness is what precompiled headers need.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
