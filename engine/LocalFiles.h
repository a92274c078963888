// Plain reads and writes of the machine's own files by path, shared by the file
// utilities, the packaged assets, the user defaults and image saving.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Data.h"

namespace engine {

class LocalFiles {
public:
    // Whether path names an existing regular file (or a link to one).
    static bool isRegularFile(const std::string& path);
    // Whether path names an existing directory.
    static bool isDirectory(const std::string& path);
    // Reads the whole file; null data when it is missing, unreadable or empty.
    static Data readAll(const std::string& path);
    // Writes size bytes to path through a temporary file in the same folder and a
    // rename, so readers see the old file or the new one, never a part. Creates missing
    // folders. Returns false (and logs) when anything fails; the old file then stays.
    static bool writeAtomically(const std::string& path, const uint8_t* bytes, size_t size);
    // Creates the folder and its missing parents; true when it exists afterwards.
    static bool createDirectories(const std::string& folder);
    // The working directory with a trailing "/" ("./" when it cannot be read).
    static std::string workingDirectory();
    // folder + "/" + name, adding the "/" only when folder is not empty and lacks one.
    static std::string join(const std::string& folder, const std::string& name);
};

}  // namespace engine
