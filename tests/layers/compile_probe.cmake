# cmake -DBUILD_DIR=dir -DTARGET=target -DEXPECT=success|missing-sdl|fenced-sdl [-DCONFIG=c]
#       -P this
# Builds one probe target of the build tree BUILD_DIR and checks the outcome: success, a
# compile that fails because SDL.h is not found, or one stopped by the stand-in SDL2/SDL.h
# (any other failure is a failure of this check too, with the compiler's output).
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
elseif(EXPECT STREQUAL "fenced-sdl")
  if(rc EQUAL 0)
    message(FATAL_ERROR "${TARGET} compiled: the game's files reach SDL2/SDL.h")
  endif()
  if(NOT out MATCHES "SDL2/SDL\\.h: the game does not include SDL")
    message(FATAL_ERROR "${TARGET} failed, but not at the stand-in SDL2/SDL.h:\n${out}")
  endif()
else()
  message(FATAL_ERROR "EXPECT must be success, missing-sdl or fenced-sdl, not '${EXPECT}'")
endif()
message(STATUS "${TARGET}: ${EXPECT} as expected")
