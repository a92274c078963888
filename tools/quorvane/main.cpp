// The headless runner: hosts the game the way the phone's shell and engine do.
// It starts the app's Java side on a data folder, then (for now) prints the
// built-in machine catalogue.
//   quorvane [--data-dir DIR]
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/jvm/JvmLauncher.h"
#include "kzq/BuildSettings.h"
#include "logic/ConfigMan.h"

namespace {

std::string rowsText(const LineConfig& line) {
    std::string text;
    for (int row : line.rows) {
        if (!text.empty()) text += ' ';
        text += std::to_string(row);
    }
    return text;
}

void printScheme(const SchemeConfig& scheme) {
    std::printf("layout %s: %zu pay lines\n", scheme.name.c_str(), scheme.lines.size());
    for (size_t i = 0; i < scheme.lines.size(); ++i) {
        const LineConfig& line = scheme.lines[i];
        const LineNumberConfig& button = scheme.lineNumbers[i];
        const Point2 position = button.positions.empty() ? Point2{} : button.positions.front();
        std::printf("  line %2zu  rows %s  button %s (%.3f, %.3f)\n", i + 1, rowsText(line).c_str(),
                    button.rightAligned.front() ? "left " : "right", position.x, position.y);
    }
}

// The Java side the game's directories and device facts come from, as on the phone.
bool startJava(const std::string& dataDir) {
    engine::JvmLauncher::Config config;
    config.classPath = {QUORVANE_APP_JAR};
    config.dataDir = dataDir;
    config.apkPath = QUORVANE_APK;
    config.packageName = kzq::settings::kPackageName;
    return engine::JvmLauncher::start(config);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDir = QUORVANE_DEFAULT_DATA_DIR;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc) {
            dataDir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: quorvane [--data-dir DIR]\n");
            return 2;
        }
    }
    if (!startJava(dataDir)) return 1;
    ConfigMan* config = ConfigMan::getInstance();
    std::printf("machines:\n");
    for (const auto& [id, slot] : config->slotConfigs) {
        std::printf("  %2d %-10s %d x %d  layout %s  %zu lines  %zu symbols  wild height %d\n", id, slot.name,
                    slot.rows, slot.reels, slot.scheme->name.c_str(), slot.scheme->lines.size(), slot.symbols.size(),
                    slot.symbolHeight(kSymbolWild));
    }
    printScheme(config->scheme3x5);
    printScheme(config->scheme3x3);
    printScheme(config->scheme4x5);
    return 0;
}
