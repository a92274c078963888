# Every key, offset, mask and server address of the build, with its one default.
# Override any of them on the cmake command line (-DQUORVANE_...=value); the
# values reach the code only through the generated header kzq/BuildSettings.h.

set(QUORVANE_GAME_VERSION "3.3.0" CACHE STRING "Version the client reports and compares with the server's")
set(QUORVANE_PACKAGE_NAME "kzq.quorvane" CACHE STRING "The app's package name, as the phone's shell reports it")
set(QUORVANE_USER_DEFAULT_KEY "wUd7-Kq2x.Mf9+Zr4_Lb8~Hn3=Pv6*Tg1@Ys5!Jc0e" CACHE STRING
    "Cipher key of the library's user-default file \".userdefault\" (42 ASCII characters)")
set(QUORVANE_USER_DEFAULT_OFFSET 0x5A CACHE STRING "Offset byte of the user-default file's cipher")
set(QUORVANE_USER_DEFAULT_MASK 0xC3 CACHE STRING "Mask byte of the user-default file's cipher")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/kzq/BuildSettings.h @ONLY)
