// Decodes arbitrary text as the server's tuning table, applies it and plays a
// few spins and ticks on it. Whatever the server sends, the game must neither
// crash, hang nor divide by zero: broken values keep their built-in ones.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/core/Random.h"
#include "kzq/core/Thread.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/ServerConfig.h"
#include "logic/TaskMan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        kzq::Thread::recordMainThreadId();
        engine::setLogSink([](const std::string&) {});
        Game::setUpTimeSource([] { return int64_t{1000}; });
        return true;
    }();
    (void)ready;
    ServerConfig config;
    if (!kzq::JsonStreamCoder::getDefaultInstance()->decode(std::string(reinterpret_cast<const char*>(data), size),
                                                            config)) {
        return 0;
    }
    Game* game = Game::getInstance();
    LogicMan* logic = LogicMan::getInstance();
    game->resetState();
    logic->initDefaultConfigs();
    logic->setServerConfig(config);
    kzq::Random::seed(size);
    game->serverTimeReady = true;
    game->serverTimeOffset = 1420000000;
    logic->calculateUnlockedSlots();
    game->unlockedSlots.insert(2);
    for (int machine : {1, 2, 3}) {
        game->setCurSlotId(-1);
        game->unlockedSlots.insert(machine);
        if (!game->setCurSlotId(machine)) continue;
        for (int spin = 0; spin < 4; ++spin) {
            game->coins = 10000000;
            logic->startSpin();
            while (!logic->getDelayedEvents().empty() || !logic->getDelayedLevelUpEvents().empty()) {
                logic->checkDelayedEvent();
            }
        }
        logic->updateTimeInSeconds(1.0f);
        logic->collectBonus();
        logic->checkDailyBonus();
        TaskMan::getInstance()->taskProgressOnce(0);
        for (auto& entry : TaskMan::getInstance()->taskConfigs) TaskMan::getInstance()->collectReward(entry.first);
    }
    return 0;
}
