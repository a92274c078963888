// A fuzz target's files: a private folder made once per process in the
// system's temporary folder (removed when the process exits normally), and
// the plain write of an input into it.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzzsupport {

// The folder's path (no trailing slash); aborts when none can be made.
inline std::string makeTempFolder(const char* name) {
    static std::string made;
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + ".XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    made = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(made, ignored);
    });
    return made;
}

// Writes bytes as the whole file at path; whether it all got there. Plain
// stdio: the library's atomic write syncs to disk, far too slow here.
inline bool putFile(const std::string& path, const std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

}  // namespace fuzzsupport
