enable_testing()
include(GoogleTest)

# Tests are left unoptimised, which halves the time to compile them.
add_library(test_basics INTERFACE)
target_include_directories(test_basics INTERFACE tests)
target_compile_options(test_basics INTERFACE $<$<CONFIG:Development>:-O0>)
target_link_libraries(test_basics INTERFACE basics third_party GTest::gmock)

add_objects(test_support FOLDERS tests/support LINK PRIVATE test_basics
            HEADERS ${common_headers} ${engine_headers} <gtest/gtest.h> <gmock/gmock.h>)
# Only this file knows where the checkout is, so that every other test compiles alike in any checkout and comes from
# the cache.
set_source_files_properties(tests/support/fixtures.cpp PROPERTIES COMPILE_DEFINITIONS
                            TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")

function(add_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LINK")
  add_objects(${name}_cases FOLDERS ${arg_FOLDERS} LINK PRIVATE test_basics)
  target_precompile_headers(${name}_cases REUSE_FROM test_support)
  # The code under test comes first, so that the linker keeps its optimised copies of inline functions.
  add_program(${name} LINK ${arg_LINK} test_support ${name}_cases GTest::gmock_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

add_tests(engine_tests FOLDERS tests/engine LINK engine)
add_tests(game_tests FOLDERS tests/game tests/play LINK engine game)

add_test(NAME Art COMMAND ${ART_PYTHON} -B -m unittest discover -s tests/art WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
