// The headless runner: hosts the game the way the phone's shell and engine do.
// It starts the app's Java side on a data folder, creates the application
// delegate through the library's entry hook and launches it: the whole
// start-up runs and the lobby becomes the first scene. Then it plays through
// the screens by touch under stepped frames (ScreenPlayer): into the machine,
// the spins with all they bring, back to the lobby; it prints a summary and
// sends the app to the background, which saves.
//   quorvane [--data-dir DIR] [--machine ID] [--spins N] [--seed S] [--gateway URL]
//            [--bet-level N] [--lines N] [--double-up] [--screenshots DIR [--screenshot-every N]]
//            [--measure] [--buy PRODUCT] [--device KEY=VALUE]...
// --measure plays the spins on the game core alone, without screens or frames
// (SpinRunner): with many spins its summary is the return-to-player
// measurement at the stake of --bet-level (default 1) and --lines (default
// all). --screenshots writes pictures of the screens and their index page
// (ScreenShots). With --gateway the session asks that gateway (http or https)
// instead of the build's.
// --buy buys a coin package once the session is up; every purchase, also one
// kept from an earlier run, is followed to its end before the spins.
// --device sets an answer of the Java side (its store's results, for example).
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "PurchaseRunner.h"
#include "ScreenPlayer.h"
#include "SpinRunner.h"
#include "engine/AssetManager.h"
#include "engine/base/Director.h"
#include "engine/jvm/JvmLauncher.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/ApplicationHost.h"
#include "engine/testing/SceneDump.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/Random.h"
#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/GameApp.h"
#include "logic/LogicMan.h"
#include "logic/MsgMan.h"
#include "view/SlotScene.h"

namespace {

// Up to this many spins each one gets a transcript line; more get a progress line.
constexpr int64_t kTranscriptSpins = 1000;
// Frames that cover a scene change (0.6 s) and the frame that starts it.
constexpr int kSceneChangeFrames = 40;
// How long the session may take with --gateway, seconds: the gateway's and the
// logic server's requests with a few polls.
constexpr double kSessionWaitSeconds = 40.0;
// How long a purchase may take to settle, seconds of real time.
constexpr double kPurchaseWaitSeconds = 40.0;

struct Options {
    std::string dataDir = QUORVANE_DEFAULT_DATA_DIR;
    int machine = 0;  // 0: the first of the catalogue
    int64_t spins = 100;
    bool seeded = false;
    uint64_t seed = 0;
    std::string gateway;  // empty: the build's
    std::string buy;      // a product id; empty: buy nothing
    std::vector<std::pair<std::string, std::string>> device;
    SpinRunner::Stake stake;  // bet level 1 and every line unless given
    bool measure = false;     // the game core alone, no screens
    bool doubleUp = false;
    std::string screenshotDir;  // empty: no pictures
    int64_t screenshotEvery = 0;
};

bool parseNumber(const char* text, long long low, long long& out) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < low) return false;
    out = value;
    return true;
}

// A whole 64-bit unsigned number in decimal, as the generators take it.
bool parseSeed(const char* text, uint64_t& out) {
    if (text[0] < '0' || text[0] > '9') return false;  // no sign, no space
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = value;
    return true;
}

// A gateway address: host and path, optionally behind "http://" or "https://";
// no other scheme, no spaces or control characters.
bool isGatewayUrl(const std::string& url) {
    if (url.empty()) return false;
    for (const char c : url) {
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') return false;
    }
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return true;
    const std::string name = url.substr(0, scheme);
    return (name == "http" || name == "https") && url.size() > scheme + 3;
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        long long number = 0;
        if (std::strcmp(argv[i], "--data-dir") == 0 && hasValue) {
            options.dataDir = argv[++i];
        } else if (std::strcmp(argv[i], "--machine") == 0 && hasValue && parseNumber(argv[i + 1], 1, number) &&
                   number <= INT32_MAX) {
            options.machine = static_cast<int>(number);
            ++i;
        } else if (std::strcmp(argv[i], "--spins") == 0 && hasValue && parseNumber(argv[i + 1], 0, number)) {
            options.spins = number;
            ++i;
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue && parseSeed(argv[i + 1], options.seed)) {
            options.seeded = true;
            ++i;
        } else if (std::strcmp(argv[i], "--bet-level") == 0 && hasValue && parseNumber(argv[i + 1], 1, number) &&
                   number <= INT32_MAX) {
            options.stake.betLevel = static_cast<int>(number);
            ++i;
        } else if (std::strcmp(argv[i], "--lines") == 0 && hasValue && parseNumber(argv[i + 1], 1, number) &&
                   number <= INT32_MAX) {
            options.stake.lines = static_cast<int>(number);
            ++i;
        } else if (std::strcmp(argv[i], "--measure") == 0) {
            options.measure = true;
        } else if (std::strcmp(argv[i], "--double-up") == 0) {
            options.doubleUp = true;
        } else if (std::strcmp(argv[i], "--screenshots") == 0 && hasValue && argv[i + 1][0] != '\0') {
            options.screenshotDir = argv[++i];
        } else if (std::strcmp(argv[i], "--screenshot-every") == 0 && hasValue && parseNumber(argv[i + 1], 1, number)) {
            options.screenshotEvery = number;
            ++i;
        } else if (std::strcmp(argv[i], "--gateway") == 0 && hasValue && isGatewayUrl(argv[i + 1])) {
            options.gateway = argv[++i];
        } else if (std::strcmp(argv[i], "--buy") == 0 && hasValue && argv[i + 1][0] != '\0') {
            options.buy = argv[++i];
        } else if (std::strcmp(argv[i], "--device") == 0 && hasValue && std::strchr(argv[i + 1], '=') != nullptr) {
            const std::string pair = argv[++i];
            options.device.emplace_back(pair.substr(0, pair.find('=')), pair.substr(pair.find('=') + 1));
        } else {
            return false;
        }
    }
    // The measurement has no screens to picture and never plays the double-up game.
    const bool screensOnly = options.doubleUp || !options.screenshotDir.empty() || options.screenshotEvery > 0;
    if (options.measure && screensOnly) return false;
    return options.screenshotEvery == 0 || !options.screenshotDir.empty();
}

// The Java side the game's directories and device facts come from, as on the phone.
bool startJava(const Options& options) {
    engine::JvmLauncher::Config config;
    config.classPath = {QUORVANE_APP_JAR};
    config.dataDir = options.dataDir;
    config.properties = options.device;
    config.apkPath = QUORVANE_APK;
    config.packageName = kzq::settings::kPackageName;
    return engine::JvmLauncher::start(config);
}

// With a real server the replies come in real time: frames are paced to the
// wall clock until the logic server's info is applied or the wait runs out.
void awaitSession(engine::ApplicationHost& host) {
    const auto frame = std::chrono::duration<double>(engine::Director::getInstance()->getAnimationInterval());
    const double until = engine::Director::getInstance()->getElapsedTime() + kSessionWaitSeconds;
    LogicMan* logic = LogicMan::getInstance();
    while (!logic->serverInfoReceived && engine::Director::getInstance()->getElapsedTime() < until) {
        host.frames(1);
        std::this_thread::sleep_for(frame);
    }
    const std::string& server = MsgMan::getInstance()->getLogicServerUrl();
    if (logic->serverInfoReceived) {
        std::printf("session: %s answered; server time and tuning applied\n", server.c_str());
    } else if (!server.empty()) {
        std::printf("session: logic server %s did not answer; built-in tuning\n", server.c_str());
    } else {
        std::printf("session: the gateway did not answer; built-in tuning\n");
    }
}

// The save file's identity on disk: a save replaces the file (a new inode).
ino_t fileIdentity(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The measurement: the spins on the game core alone, their results played
// by SpinRunner without frames.
void measure(engine::ApplicationHost& host, const Options& options, int machine) {
    LogicMan* logic = LogicMan::getInstance();
    Game* game = Game::getInstance();
    const SlotConfig* slot = ConfigMan::getInstance()->getSlotConfig(machine);
    const int lines = static_cast<int>(slot->scheme->lines.size());
    if (!logic->canChooseSlot(machine)) {
        // The unlocked machines are computed from the level at every start, so
        // this changes nothing that is saved.
        std::printf("machine %d unlocks at level %d; played anyway for this run\n", machine, slot->unlockLevel);
        game->unlockedSlots.insert(machine);
    }
    // The slot scene's first reels are looks: they draw nothing the spins settle.
    logic->enterSlot(machine);
    host.frames(kSceneChangeFrames);
    // The runner presents each spin's results itself, without frames; the slot
    // scene's presentation (its sounds and flights draw random numbers) stays
    // out of the run, so it measures the game core alone.
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
        for (engine::Node* child : running->getChildren()) {
            if (auto* scene = dynamic_cast<SlotScene*>(child)) EventMan::getInstance()->removeAllForListener(scene);
        }
    }
    SpinRunner runner(stdout, options.stake);
    std::printf("machine %d %s: %d x %d, %d lines; played at bet level %d, %d lines%s, measured\n", machine, slot->name,
                slot->rows, slot->reels, lines, runner.stake().betLevel, runner.stake().lines,
                options.seeded ? (", seed " + std::to_string(options.seed)).c_str() : "");
    const bool transcript = options.spins <= kTranscriptSpins;
    runner.play(options.spins, transcript, !transcript);
    runner.printSummary();
}

// The play through the screens, from the lobby back to the lobby; false when it stalled.
bool playThroughScreens(const Options& options, int machine) {
    const SlotConfig* slot = ConfigMan::getInstance()->getSlotConfig(machine);
    ScreenPlayer::Options play;
    play.machine = machine;
    play.spins = options.spins;
    play.stake = options.stake;
    play.doubleUp = options.doubleUp;
    play.transcript = options.spins <= kTranscriptSpins;
    play.progress = !play.transcript;
    play.screenshotDir = options.screenshotDir;
    play.screenshotEvery = options.screenshotEvery;
    const int lines = options.stake.lines > 0 ? options.stake.lines : static_cast<int>(slot->scheme->lines.size());
    std::printf("machine %d %s: %d x %d, %zu lines; played at bet level %d, %d lines%s, through the screens\n", machine,
                slot->name, slot->rows, slot->reels, slot->scheme->lines.size(), options.stake.betLevel, lines,
                options.seeded ? (", seed " + std::to_string(options.seed)).c_str() : "");
    if (options.spins == 0) {
        // Nothing to play: the player only looked in (a purchase, a session).
        std::printf("no spins asked: the lobby stays\n");
        return true;
    }
    ScreenPlayer player(stdout, play);
    const bool ended = player.play();
    player.printSummary();
    return ended;
}

}  // namespace

int main(int argc, char** argv) {
    // One line at a time, so the transcript and the log (standard error) keep their order when piped.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: quorvane [--data-dir DIR] [--machine ID] [--spins N] [--seed S] [--gateway URL]\n"
                     "                [--bet-level N] [--lines N] [--double-up]\n"
                     "                [--screenshots DIR [--screenshot-every N]] [--measure]\n"
                     "                [--buy PRODUCT] [--device KEY=VALUE]...\n"
                     "  S: 0 to 18446744073709551615; N: bet level (default 1), lines played (default all)\n"
                     "  --measure: the game core alone (no screens, no --double-up, no --screenshots)\n"
                     "  URL: host/path, optionally after http:// or https://\n");
        return 2;
    }
    if (!startJava(options)) return 1;
    engine::AssetManager::setRoot(QUORVANE_RESOURCES_DIR);
    // Before anything draws, so that a run repeats exactly.
    if (options.seeded) kzq::Random::seed(options.seed);

    LogicMan* logic = LogicMan::getInstance();
    if (!options.gateway.empty()) logic->setGatewayUrl(options.gateway);
    const bool existed = kzq::CommonUtils::isFileExist(logic->getDataPath());

    // The engine's start-up: the delegate, the launch (the whole game start-up;
    // a failure ends the process with status 1), then the first frames.
    const std::unique_ptr<GameApp> app = gameAppInit();
    engine::ApplicationHost host;
    if (!host.launch()) return 1;
    host.frames(1);
    const engine::Scene* first = engine::Director::getInstance()->getRunningScene();
    std::printf("first scene:\n%s", engine::testing::SceneDump::dump(first).c_str());
    if (!options.gateway.empty() || !options.buy.empty()) awaitSession(host);

    Game* game = Game::getInstance();
    const char* origin = !existed                      ? "new player"
                         : logic->saveFileUnreadable() ? "the save file was unreadable: a new player started"
                                                       : "loaded";
    std::printf("player: %s, level %d, %" PRId64 ".%02d coins (%s)\n", logic->getDataPath().c_str(), game->level,
                game->coins / 100, static_cast<int>(game->coins % 100), origin);
    {
        PurchaseRunner purchases(host, stdout);
        const bool bought = !options.buy.empty() && purchases.buy(options.buy);
        if (bought || purchases.hasWork()) purchases.settle(kPurchaseWaitSeconds);
    }

    ConfigMan* config = ConfigMan::getInstance();
    const int machine = options.machine != 0 ? options.machine : config->slotConfigs.begin()->first;
    const SlotConfig* slot = config->getSlotConfig(machine);
    if (slot == nullptr) {
        std::fprintf(stderr, "quorvane: no machine %d (machines are 1 to %d)\n", machine,
                     config->slotConfigs.rbegin()->first);
        return 2;
    }
    const int betLevels = BetConfig::getMaxBetLevelNoLevelLimit();
    const int lines = static_cast<int>(slot->scheme->lines.size());
    if (options.stake.betLevel > betLevels || options.stake.lines > lines) {
        std::fprintf(stderr, "quorvane: bet levels are 1 to %d, machine %d has %d lines\n", betLevels, machine, lines);
        return 2;
    }
    bool played = true;
    if (options.measure) {
        measure(host, options, machine);
    } else {
        played = playThroughScreens(options, machine);
    }

    // The player leaves: the app goes to the background, which saves.
    // A periodic save still being written would free the file's inode for the
    // next save's temporary file: it is let finish first.
    logic->waitForSaves();
    const ino_t before = fileIdentity(logic->getDataPath());
    host.enterBackground();
    const ino_t after = fileIdentity(logic->getDataPath());
    if (after != 0 && after != before) {
        std::printf("background: saved %s\n", logic->getDataPath().c_str());
    } else {
        std::printf("background: not saved\n");
    }
    // The engine ends the process, as the phone does: at once, with HTTP
    // workers possibly still waiting, so no static destructor runs under them.
    // A play that stalled ends with status 3.
    LogicMan::exitProcess(played ? 0 : 3);
    return 0;
}
