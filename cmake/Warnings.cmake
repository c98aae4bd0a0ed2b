# frostlark_warnings(target): the project's warning set; errors when FROSTLARK_WERROR is on (CI).
function(frostlark_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local
    -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference
    -Wno-missing-field-initializers)
  if(FROSTLARK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
