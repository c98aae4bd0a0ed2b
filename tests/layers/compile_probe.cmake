# cmake -DBUILD_DIR=dir -DTARGET=target -DEXPECT=success|missing-sdl [-DCONFIG=c] -P this
# Builds one probe target of the build tree BUILD_DIR and checks the outcome: success, or a
# compile that fails because the SDL header is not found (any other failure is a failure of
# this check too, with the compiler's output).
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET} --config ${CONFIG}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(EXPECT STREQUAL "success")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${TARGET} should compile but did not:\n${out}")
  endif()
elseif(EXPECT STREQUAL "missing-sdl")
  if(rc EQUAL 0)
    message(FATAL_ERROR "${TARGET} compiled: the game's include paths reach SDL")
  endif()
  # GCC: "SDL.h: No such file or directory"; clang: "'SDL.h' file not found".
  if(NOT out MATCHES "SDL\\.h'?:? (No such file or directory|file not found)")
    message(FATAL_ERROR "${TARGET} failed, but not for want of SDL.h:\n${out}")
  endif()
else()
  message(FATAL_ERROR "EXPECT must be success or missing-sdl, not '${EXPECT}'")
endif()
message(STATUS "${TARGET}: ${EXPECT} as expected")
