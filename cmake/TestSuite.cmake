# frostlark_add_test_suite(name SOURCES files... [LIBS targets...] [DEFINES defs...]
#                          [DEPENDS targets...] [ASSETS] [RUNNER] [TIMEOUT seconds] [PRE_TEST])
# One GoogleTest program and its tests: built with the project's warnings against LIBS and
# gtest_main, its tests found from the program. They run without a display or a sound card: the
# test presets (CMakePresets.json) give ctest SDL's offscreen video and dummy audio drivers.
# ASSETS: the program reads the generated asset tree (FROSTLARK_ASSETS_DIR, built first).
# RUNNER: it runs the game's runner program as a child (tests/runner/sim_child.h; FROSTLARK_SIM
# names the program, built first) and reads its JSON dumps; implies ASSETS. DEPENDS: other
# programs it runs, built first. TIMEOUT: a longer limit for each test. PRE_TEST: its tests are
# listed when ctest runs, not at build time (for tests made from files that a later build step
# writes).
function(frostlark_add_test_suite name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "ASSETS;RUNNER;PRE_TEST" "TIMEOUT"
                        "SOURCES;LIBS;DEFINES;DEPENDS")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_SOURCES)
    message(FATAL_ERROR "frostlark_add_test_suite(${name}): SOURCES needed; "
                        "unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(arg_RUNNER)
    list(APPEND arg_SOURCES ${PROJECT_SOURCE_DIR}/tests/runner/sim_child.cpp)
    list(APPEND arg_LIBS nlohmann_json::nlohmann_json)
    list(APPEND arg_DEFINES FROSTLARK_SIM="$<TARGET_FILE:frostlark-sim>")
    list(APPEND arg_DEPENDS frostlark-sim)
    set(arg_ASSETS TRUE)
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ${arg_DEFINES})
  if(arg_ASSETS)
    target_compile_definitions(${name} PRIVATE FROSTLARK_ASSETS_DIR="${FROSTLARK_ASSETS_DIR}")
    add_dependencies(${name} assets)
  endif()
  if(arg_DEPENDS)
    add_dependencies(${name} ${arg_DEPENDS})
  endif()
  frostlark_warnings(${name})

  set(mode POST_BUILD)
  if(arg_PRE_TEST)
    set(mode PRE_TEST)
  endif()
  set(properties)
  if(arg_TIMEOUT)
    list(APPEND properties TIMEOUT ${arg_TIMEOUT})
  endif()
  if(properties)
    list(PREPEND properties PROPERTIES)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE ${mode} ${properties})
endfunction()
