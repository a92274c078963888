// The settings of file packs: the three cipher keys and the format version the
// saver writes. Keys start as the build's; set them before packs are used.
#pragma once

#include <cstdint>
#include <string>

namespace kzq {

class FilePackConfig {
public:
    // Cipher keys of a pack's first 8 bytes, of the rest of its header block,
    // and of enciphered contents. Each role's offset and mask bytes are build
    // settings (kzq::settings::kFilePack...).
    static std::string _commonHeaderEncryptKey;
    static std::string _fileHeaderEncrypytKey;
    static std::string _fileContentEncryptKey;
    // The format version FilePackSaver writes; -1 (the default) names no
    // writer, so saving fails until it is set (0 is the one version).
    static int32_t _saverVersion;
};

}  // namespace kzq
