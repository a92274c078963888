# Every key, offset, mask and server address of the build, with its one default.
# Override any of them on the cmake command line (-DQUORVANE_...=value); the
# values reach the code only through the generated header kzq/BuildSettings.h.

set(QUORVANE_GAME_VERSION "3.3.0" CACHE STRING "Version the client reports and compares with the server's")
set(QUORVANE_PACKAGE_NAME "kzq.quorvane" CACHE STRING "The app's package name, as the phone's shell reports it")
set(QUORVANE_USER_DEFAULT_KEY "wUd7-Kq2x.Mf9+Zr4_Lb8~Hn3=Pv6*Tg1@Ys5!Jc0e" CACHE STRING
    "Cipher key of the library's user-default file \".userdefault\" (42 ASCII characters)")
set(QUORVANE_USER_DEFAULT_OFFSET 0x5A CACHE STRING "Offset byte of the user-default file's cipher")
set(QUORVANE_USER_DEFAULT_MASK 0xC3 CACHE STRING "Mask byte of the user-default file's cipher")

# Game-server protocol: RC4 keys of replies (receive) and requests (send), 30
# ASCII characters each; they must match the server's pair. The defaults are
# placeholders for local builds and tests, not the keys of any server.
set(QUORVANE_PROTOCOL_RECV_KEY "recv-key-placeholder-000000000" CACHE STRING "RC4 key of server replies (30 ASCII characters)")
set(QUORVANE_PROTOCOL_SEND_KEY "send-key-placeholder-000000000" CACHE STRING "RC4 key of client requests (30 ASCII characters)")
# The game server's gateway: host and path, optionally with a scheme (none means
# plain HTTP; https keeps certificate checks on). The default is the reference
# server on this machine at its default port (tools/quorvane_refserver).
set(QUORVANE_GATEWAY_URL "127.0.0.1:18080/quorvane_gateserver/api.php" CACHE STRING
    "URL of the game server's gateway; its path ends in /quorvane_gateserver/api.php")

# File map: the folder of mapped resources, the version file inside it (a
# three-digit sub-folder and a 32-character upper-case hexadecimal name), and
# the cipher of its version, meta and stored files: a 56-character ASCII key,
# an offset byte and a mask byte (low bytes of the integers). The defaults are
# placeholders; a shipped resource tree is built with the same values.
option(QUORVANE_FILEMAP_ENABLED "Start-up sets up the file map" ON)
set(QUORVANE_FILEMAP_DIR "MapRes" CACHE STRING "Folder of the mapped resources in the search paths")
set(QUORVANE_FILEMAP_VERSION_PATH "000/0123456789ABCDEF0123456789ABCDEF" CACHE STRING "Version file inside the map folder")
set(QUORVANE_FILEMAP_KEY "filemap-key-placeholder-0123456789abcdef0123456789abcdef" CACHE STRING "File-map cipher key (56 ASCII characters)")
set(QUORVANE_FILEMAP_OFFSET "0x3C" CACHE STRING "File-map cipher offset byte")
set(QUORVANE_FILEMAP_MASK "0xA5" CACHE STRING "File-map cipher mask byte")
if(QUORVANE_FILEMAP_ENABLED)
  set(QUORVANE_FILEMAP_ENABLED_VALUE true)
else()
  set(QUORVANE_FILEMAP_ENABLED_VALUE false)
endif()

# The save file "save.data": its cipher key (32 ASCII characters), offset and mask
# bytes. The defaults are placeholders for local builds and tests.
set(QUORVANE_SAVE_KEY "save-key-placeholder-0123456789a" CACHE STRING "Cipher key of the save file (32 ASCII characters)")
set(QUORVANE_SAVE_OFFSET "0x37" CACHE STRING "Cipher offset byte of the save file")
set(QUORVANE_SAVE_MASK "0x9D" CACHE STRING "Cipher mask byte of the save file")

# The channel configuration file "channel.cfg": its cipher key (32 characters of
# CJK and ASCII punctuation, 50 bytes in UTF-8), offset and mask bytes. The
# defaults are placeholders; the shipped file is written with the same values
# (tools/channelcfg).
set(QUORVANE_CHANNEL_KEY "频-道_配.置:占,位!密?钥~串+=*#%^&()[]{}<>" CACHE STRING
    "Cipher key of the channel configuration file (32 characters, 50 bytes in UTF-8)")
set(QUORVANE_CHANNEL_OFFSET "0x2B" CACHE STRING "Cipher offset byte of the channel configuration file")
set(QUORVANE_CHANNEL_MASK "0x6E" CACHE STRING "Cipher mask byte of the channel configuration file")

# File packs: the cipher keys and the offset and mask bytes of a pack's first 8
# bytes (common header), of the rest of its header block (file header) and of
# enciphered contents. The defaults are placeholders; packs are written by
# tools/filepack with the same values.
set(QUORVANE_FILEPACK_COMMON_HEADER_KEY "pack-common-header-placeholder" CACHE STRING "Cipher key of a pack's first 8 bytes")
set(QUORVANE_FILEPACK_COMMON_HEADER_OFFSET "0x19" CACHE STRING "Cipher offset byte of a pack's first 8 bytes")
set(QUORVANE_FILEPACK_COMMON_HEADER_MASK "0xE7" CACHE STRING "Cipher mask byte of a pack's first 8 bytes")
set(QUORVANE_FILEPACK_FILE_HEADER_KEY "pack-file-header-placeholder00" CACHE STRING "Cipher key of a pack's file records")
set(QUORVANE_FILEPACK_FILE_HEADER_OFFSET "0x4D" CACHE STRING "Cipher offset byte of a pack's file records")
set(QUORVANE_FILEPACK_FILE_HEADER_MASK "0x92" CACHE STRING "Cipher mask byte of a pack's file records")
set(QUORVANE_FILEPACK_CONTENT_KEY "pack-content-placeholder-00000" CACHE STRING "Cipher key of enciphered packed files")
set(QUORVANE_FILEPACK_CONTENT_OFFSET "0x63" CACHE STRING "Cipher offset byte of enciphered packed files")
set(QUORVANE_FILEPACK_CONTENT_MASK "0x2F" CACHE STRING "Cipher mask byte of enciphered packed files")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/kzq/BuildSettings.h @ONLY)
