// Reads arbitrary bytes as a ".strings" language file: every key read back
// gives its text. Any crash, leak or sanitizer report is a bug; a refused file
// (a line in error) is not.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzTempFolder.h"
#include "engine/Log.h"
#include "kzq/core/Localization.h"

namespace {

// The file the engine's file utilities read, in a folder of this run.
std::string& filePath() {
    static std::string path;
    return path;
}

// Plain stdio: the library's atomic write syncs to disk, far too slow here.
bool put(const std::string& path, const std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    filePath() = fuzzsupport::makeTempFolder("strings_file_fuzz") + "/Localized-en.strings";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!put(filePath(), text)) return 0;
    kzq::Localization* localization = kzq::Localization::getInstance();
    if (localization->parseLocalizedStringFile(filePath())) {
        // Keys that are in most files, and one that is in none.
        for (const char* key : {"server.msgerror", "rate.msg2", "quitdialog.title", ""}) {
            if (localization->hasLocalizedString(key)) (void)localization->getLocalizedString(key);
        }
    }
    return 0;
}
