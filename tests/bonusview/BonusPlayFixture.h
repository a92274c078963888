// The bonus games played by touch under stepped frames: a machine entered with its
// slot scene running, the machine's bonus game (or the jigsaw or double-up game)
// started through the game core, frames stepped until a condition holds, and the
// hand-back to a fresh slot scene checked with the coins it leaves.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/testing/NodeFinder.h"
#include "support/ViewFixture.h"

class SlotScene;

namespace bonustest {

class BonusPlayTest : public testsupport::ViewTest {
protected:
    // The balance a test starts from, hundredths of a coin.
    static constexpr int64_t kStartCoins = 10000000;

    // Enters the machine at bet level 1 with its lines and runs a fresh slot scene.
    void enterMachine(int machineId);
    // Starts the current machine's bonus game and steps over the scene change;
    // the themed layer of class T, or null.
    template <class T>
    T* startBonusGame() {
        startBonusScene();
        return engine::testing::NodeFinder::findByClass<T>(scene());
    }
    void startBonusScene();
    // Steps frames until done() holds, at most maxSeconds of game time; whether it held.
    bool stepUntil(const std::function<bool()>& done, double maxSeconds);
    // Steps until a slot scene other than the one entered runs (at most maxSeconds).
    bool handedBackToSlotScene(double maxSeconds);
    // How often the game bus carried the event since the test began.
    size_t eventCount(const std::string& type) const;
    // The sound effects played since the test began.
    size_t effectCount(const std::string& path) const;

    void TearDown() override;

    // The slot scene entered, held so that a fresh one is told apart by address.
    SlotScene* slot = nullptr;
};

}  // namespace bonustest
