// Reads arbitrary bytes as a ".strings" language file: every key read back
// gives its text. Any crash, leak or sanitizer report is a bug; a refused file
// (a line in error) is not.

#include <cstddef>
#include <cstdint>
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});
    filePath() = fuzzsupport::makeTempFolder("strings_file_fuzz") + "/Localized-en.strings";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!fuzzsupport::putFile(filePath(), text)) return 0;
    kzq::Localization* localization = kzq::Localization::getInstance();
    if (localization->parseLocalizedStringFile(filePath())) {
        // Keys that are in most files, and one that is in none.
        for (const char* key : {"server.msgerror", "rate.msg2", "quitdialog.title", ""}) {
            if (localization->hasLocalizedString(key)) (void)localization->getLocalizedString(key);
        }
    }
    return 0;
}
