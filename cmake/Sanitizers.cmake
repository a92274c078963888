# Applies the sanitizers named in QUORVANE_SANITIZE to everything built here.
if(QUORVANE_SANITIZE)
  set(_san_flags -fsanitize=${QUORVANE_SANITIZE} -fno-omit-frame-pointer -g)
  if(QUORVANE_SANITIZE MATCHES "undefined")
    list(APPEND _san_flags -fno-sanitize-recover=undefined)
  endif()
  add_compile_options(${_san_flags})
  add_link_options(-fsanitize=${QUORVANE_SANITIZE})
endif()

# The fuzz targets steer by coverage of the library code, not only their own.
if(QUORVANE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
