# Every key, offset, mask and server address of the build, with its one default.
# Override any of them on the cmake command line (-DQUORVANE_...=value); the
# values reach the code only through the generated header kzq/BuildSettings.h.

set(QUORVANE_GAME_VERSION "3.3.0" CACHE STRING "Version the client reports and compares with the server's")
set(QUORVANE_PACKAGE_NAME "kzq.quorvane" CACHE STRING "The app's package name, as the phone's shell reports it")
set(QUORVANE_SAVE_KEY "rT7u!Kq2#vXw9LmZ4pB8sD1fG6hJ3nC0" CACHE STRING
    "Cipher key of the save file: 32 ASCII characters")
set(QUORVANE_SAVE_OFFSET "0x5A" CACHE STRING "Cipher offset byte of the save file")
set(QUORVANE_SAVE_MASK "0xC3" CACHE STRING "Cipher mask byte of the save file")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/kzq/BuildSettings.h @ONLY)
