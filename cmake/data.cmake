# Programs find their data at ../share/voveriz from their own folder, both in the build tree and once installed.

set(data_dir ${PROJECT_BINARY_DIR}/share/voveriz)
file(MAKE_DIRECTORY ${data_dir}/art)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${data_dir}/content SYMBOLIC)

function(has_art_modules result python)
  execute_process(COMMAND ${python} -c "import numpy, PIL" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  if(failed)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS art/*.py)
# The first Python on the path may be a private one that cannot see the system's modules.
find_program(ART_PYTHON python3 VALIDATOR has_art_modules REQUIRED)
set(art_stamp ${PROJECT_BINARY_DIR}/art.stamp)
add_custom_command(
  OUTPUT ${art_stamp}
  COMMAND ${ART_PYTHON} -m art --out ${data_dir}/art
  COMMAND ${CMAKE_COMMAND} -E touch ${art_stamp}
  DEPENDS ${art_sources}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Making models, textures and sounds"
  VERBATIM)

function(copy_font source name)
  find_file(FONT_${name} ${source} PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
  add_custom_command(
    OUTPUT ${data_dir}/art/fonts/${name}.ttf
    COMMAND ${CMAKE_COMMAND} -E copy ${FONT_${name}} ${data_dir}/art/fonts/${name}.ttf
    DEPENDS ${FONT_${name}} ${art_stamp}
    COMMENT "Copying the ${name} font"
    VERBATIM)
endfunction()
copy_font(Quicksand-Bold.ttf bold)
copy_font(Quicksand-Medium.ttf regular)

add_custom_target(art DEPENDS ${art_stamp} ${data_dir}/art/fonts/bold.ttf ${data_dir}/art/fonts/regular.ttf)

install(DIRECTORY content ${data_dir}/art DESTINATION share/voveriz PATTERN ".*" EXCLUDE)
