# Warnings are errors in our own code; third-party headers come in as system headers.
function(quorvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Werror)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Wshadow-uncaptured-local -Wno-gnu-zero-variadic-macro-arguments)
  else()
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
endfunction()
