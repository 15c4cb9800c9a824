# Sources are found by folder, so a new file needs no edit here.

function(find_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Compiles FOLDERS, with HEADERS precompiled. Types register themselves from static initialisers, which the linker
# would drop from an archive, so the objects are linked whole.
function(add_objects name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;HEADERS;LINK")
  find_sources(sources ${arg_FOLDERS})
  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/generated/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} ${arg_LINK})
  if(arg_HEADERS)
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
  endif()
endfunction()

function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  add_dependencies(${name} art)
endfunction()
