// The headless runner: hosts the game the way the phone's shell and engine do.
// It starts the app's Java side on a data folder, loads the player there (or
// starts a new one), applies the built-in tuning, enters a machine and plays
// spins through the game flow, then prints a summary and saves.
//   quorvane [--data-dir DIR] [--machine ID] [--spins N] [--seed S]
// With many spins the summary is the return-to-player measurement.
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "SpinRunner.h"
#include "engine/base/Director.h"
#include "engine/jvm/JvmLauncher.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/Random.h"
#include "kzq/core/Thread.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "view/LobbyScene.h"

namespace {

// Up to this many spins each one gets a transcript line; more get a progress line.
constexpr int64_t kTranscriptSpins = 1000;
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Frames that cover a scene change (0.6 s) and the frame that starts it.
constexpr int kSceneChangeFrames = 40;

struct Options {
    std::string dataDir = QUORVANE_DEFAULT_DATA_DIR;
    int machine = 0;  // 0: the first of the catalogue
    int64_t spins = 100;
    bool seeded = false;
    uint64_t seed = 0;
};

bool parseNumber(const char* text, long long low, long long& out) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < low) return false;
    out = value;
    return true;
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        long long number = 0;
        if (std::strcmp(argv[i], "--data-dir") == 0 && hasValue) {
            options.dataDir = argv[++i];
        } else if (std::strcmp(argv[i], "--machine") == 0 && hasValue && parseNumber(argv[i + 1], 1, number)) {
            options.machine = static_cast<int>(number);
            ++i;
        } else if (std::strcmp(argv[i], "--spins") == 0 && hasValue && parseNumber(argv[i + 1], 0, number)) {
            options.spins = number;
            ++i;
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue && parseNumber(argv[i + 1], 0, number)) {
            options.seeded = true;
            options.seed = static_cast<uint64_t>(number);
            ++i;
        } else {
            return false;
        }
    }
    return true;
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

void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(kFrameSeconds);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: quorvane [--data-dir DIR] [--machine ID] [--spins N] [--seed S]\n");
        return 2;
    }
    if (!startJava(options.dataDir)) return 1;
    kzq::Thread::recordMainThreadId();
    // Before anything draws, so that a run repeats exactly.
    if (options.seeded) kzq::Random::seed(options.seed);

    // Start-up as far as the game core goes offline.
    engine::Director::getInstance()->runWithScene(LobbyScene::scene());
    runFrames(1);
    Game* game = Game::getInstance();
    LogicMan* logic = LogicMan::getInstance();
    logic->initDefaultConfigs();
    const bool existed = kzq::CommonUtils::isFileExist(logic->getDataPath());
    const bool loaded = logic->loadData() && existed;
    logic->calculateUnlockedSlots();
    logic->initJigsawMap();
    logic->calculateLobbyId();
    std::printf("player: %s, level %d, %" PRId64 ".%02d coins (%s)\n", logic->getDataPath().c_str(), game->level,
                game->coins / 100, static_cast<int>(game->coins % 100), loaded ? "loaded" : "new player");

    ConfigMan* config = ConfigMan::getInstance();
    const int machine = options.machine != 0 ? options.machine : config->slotConfigs.begin()->first;
    const SlotConfig* slot = config->getSlotConfig(machine);
    if (slot == nullptr) {
        std::fprintf(stderr, "quorvane: no machine %d (machines are 1 to %d)\n", machine,
                     config->slotConfigs.rbegin()->first);
        return 2;
    }
    if (!logic->canChooseSlot(machine)) {
        // The unlocked machines are computed from the level at every start, so
        // this changes nothing that is saved.
        std::printf("machine %d unlocks at level %d; played anyway for this run\n", machine, slot->unlockLevel);
        game->unlockedSlots.insert(machine);
    }
    logic->enterSlot(machine);
    runFrames(kSceneChangeFrames);
    std::printf("machine %d %s: %d x %d, %zu lines, bet level %d, %d lines played\n", machine, slot->name, slot->rows,
                slot->reels, slot->scheme->lines.size(), game->betLevel, game->betLineCount);

    {
        SpinRunner runner(stdout);
        const bool transcript = options.spins <= kTranscriptSpins;
        runner.play(options.spins, transcript, !transcript);
        runner.printSummary();
    }
    if (logic->saveData()) {
        std::printf("saved %s\n", logic->getDataPath().c_str());
    } else {
        std::printf("not saved\n");
    }
    return 0;
}
