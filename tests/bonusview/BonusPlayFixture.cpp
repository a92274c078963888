/*
 * Enters a machine, plays its bonus game under stepped frames and recognises the hand-back to a
 * new slot scene. enterMachine keeps a retained pointer in slot, which handedBackToSlotScene
 * compares with the running scene's, so it has to come before the other calls. Time passes through
 * advance and step, and the two counts read what was recorded meanwhile.
 */
#include "bonusview/BonusPlayFixture.h"

#include <algorithm>

#include "engine/AudioEngine.h"
#include "engine/base/Director.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "support/GameFixture.h"
#include "view/SlotScene.h"

namespace bonustest {

void BonusPlayTest::enterMachine(int machineId) {
    SlotScene* previous = slot;
    slot = nullptr;
    ASSERT_TRUE(testsupport::enterMachine(machineId));
    Game* game = Game::getInstance();
    game->betLevel = 1;
    game->coins = kStartCoins;
    engine::Scene* slotScene = SlotScene::scene();
    ASSERT_NE(slotScene, nullptr);
    engine::Director::getInstance()->replaceScene(slotScene);
    step();
    slot = engine::testing::NodeFinder::findByClass<SlotScene>(scene());
    ASSERT_NE(slot, nullptr);
    slot->retain();
    // Released only now, so the old scene still occupies its address while the new one is created
    // and the two cannot be mistaken for each other.
    if (previous != nullptr) previous->release();
}

void BonusPlayTest::TearDown() {
    testsupport::ViewTest::TearDown();
    if (slot != nullptr) slot->release();
    slot = nullptr;
}

void BonusPlayTest::startBonusScene() {
    LogicMan::getInstance()->startBonusGame();
    // The scene comes in from the top over 0.6 s; touches wait for it.
    advance(0.7);
}

// The condition is tested before each frame and once more after the last: 3.0 s gives at most 180
// steps and 181 tests.
bool BonusPlayTest::stepUntil(const std::function<bool()>& done, double maxSeconds) {
    const int frames = static_cast<int>(maxSeconds * 60.0);
    for (int frame = 0; frame < frames; ++frame) {
        if (done()) return true;
        step();
    }
    return done();
}

bool BonusPlayTest::handedBackToSlotScene(double maxSeconds) {
    return stepUntil(
        [this] {
            auto* running = engine::testing::NodeFinder::findByClass<SlotScene>(scene());
            return running != nullptr && running != slot &&
                   engine::Director::getInstance()->getRunningTransition() == nullptr;
        },
        maxSeconds);
}

size_t BonusPlayTest::eventCount(const std::string& type) const {
    return static_cast<size_t>(std::count(events->names.begin(), events->names.end(), type));
}

size_t BonusPlayTest::effectCount(const std::string& path) const {
    const auto paths = engine::AudioEngine::getInstance()->pathsOf(engine::AudioCall::Op::PLAY_EFFECT);
    return static_cast<size_t>(std::count(paths.begin(), paths.end(), path));
}

}  // namespace bonustest
