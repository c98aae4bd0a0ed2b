# frostlark_warnings(target): the project's warning set; errors when FROSTLARK_WERROR is on (CI).
# GCC and clang share the set but for -Wshadow=local, which only GCC knows (clang, the
# compiler of emcc and of the fuzz build, would warn that the option is unknown).
function(frostlark_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
    -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
  if(FROSTLARK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
