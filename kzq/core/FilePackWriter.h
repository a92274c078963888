// Writes one format version of file packs from a list of files. FilePackSaver
// picks the writer by FilePackConfig::_saverVersion.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kzq {

class FilePackWriter {
public:
    virtual ~FilePackWriter() = default;
    // out = the whole pack of files, in list order, each named by its path as
    // given and read from it. False (logged; out then holds a partial pack)
    // when a file cannot be read or a path does not fit the format's name field.
    virtual bool write(std::string& out, const std::vector<std::string>& files) = 0;

    // Whether a packed file's bytes are enciphered: the path's extension (after
    // its last '.') is exactly "lua", "js", "strings", "plist" or "ccbi".
    static bool checkIfEncryptContent(const std::string& path);

    // The writer of a format version, or null when there is none.
    static FilePackWriter* forVersion(int32_t version);

    // Writers by version: entry 0 writes version 0.
    static const std::vector<std::unique_ptr<FilePackWriter>> _writers;
};

}  // namespace kzq
