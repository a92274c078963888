// A private folder for a fuzz target's files, made once per process in the
// system's temporary folder and removed when the process exits normally.
#pragma once

#include <unistd.h>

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

}  // namespace fuzzsupport
