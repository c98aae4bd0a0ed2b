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
else()
  if(EXPECT STREQUAL "missing-sdl")
    # GCC: "SDL.h: No such file or directory"; clang: "'SDL.h' file not found".
    set(reason "SDL\\.h'?:? (No such file or directory|file not found)")
    set(reasonText "for want of SDL.h")
  elseif(EXPECT STREQUAL "fenced-sdl")
    set(reason "SDL2/SDL\\.h: the game does not include SDL")
    set(reasonText "at the stand-in SDL2/SDL.h")
  else()
    message(FATAL_ERROR "EXPECT must be success, missing-sdl or fenced-sdl, not '${EXPECT}'")
  endif()
  if(rc EQUAL 0)
    message(FATAL_ERROR "${TARGET} compiled: the game's files reach SDL")
  endif()
  if(NOT out MATCHES "${reason}")
    message(FATAL_ERROR "${TARGET} failed, but not ${reasonText}:\n${out}")
  endif()
endif()
message(STATUS "${TARGET}: ${EXPECT} as expected")
