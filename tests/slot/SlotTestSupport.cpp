/*
 * Puts a chosen outcome into the Game and LogicMan singletons while the reels are still turning,
 * and reads back what the harness and the audio log recorded. A swipe starts a real spin first;
 * its grid, results and event queue are then overwritten, so the order inside spinOnto matters.
 * Nothing here derives wins from the grid: a test supplies both and keeps them consistent.
 */
#include "slot/SlotTestSupport.h"

#include <algorithm>

#include "engine/AudioEngine.h"
#include "kzq/core/WEvent.h"
#include "logic/Game.h"
#include "logic/LevelUpEvent.h"
#include "logic/LogicMan.h"
#include "view/SlotScene.h"

namespace slottest {

void setGrid(const Grid& topFirst) {
    Game* game = Game::getInstance();
    const int rows = static_cast<int>(topFirst.size());
    const int reels = static_cast<int>(topFirst.front().size());
    // Twice the visible cells: 30 for a 3x5 grid, of which 15 to 29 stay 0.
    game->reelSymbols.assign(static_cast<size_t>(2 * rows * reels), 0);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < reels; ++col) {
            // Game counts rows from the bottom, so with three rows of five, topFirst[0][2] lands
            // at index 2 * 5 + 2 = 12.
            game->reelSymbols[static_cast<size_t>(row * reels + col)] =
                topFirst[static_cast<size_t>(rows - 1 - row)][static_cast<size_t>(col)];
        }
    }
}

Grid plainGrid(int rows, int reels) {
    Grid grid(static_cast<size_t>(rows), std::vector<int>(static_cast<size_t>(reels)));
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < reels; ++col) {
            // Neighbours in a row or column always differ: row 1 of five reels gets offsets 1, 2,
            // 3, 4, 0.
            grid[static_cast<size_t>(row)][static_cast<size_t>(col)] = kOrdinary + (row + col) % 5;
        }
    }
    return grid;
}

void spinOnto(testsupport::SlotHarness& harness, const PreparedSpin& spin) {
    harness.swipe();
    // A failed assertion returns from this helper only; the calling test carries on.
    ASSERT_NE(harness.scene(), nullptr);
    ASSERT_TRUE(harness.scene()->isReelsInMotion());
    setGrid(spin.grid);
    Game* game = Game::getInstance();
    game->winMultiple = spin.winMultiple;
    game->winCoins = spin.winCoins;
    game->lineWins = spin.lineWins;
    game->bonusLines = spin.bonusLines;
    game->scatterCells = spin.scatterCells;
    game->expCells = spin.expCells;
    game->flameCells = spin.flameCells;
    game->setFreeSpin(game->curSlotId, spin.freeSpinsLeft, game->betLevel, game->betLineCount);
    game->prevFreeSpins = spin.freeSpinsBefore;
    game->jackpotSymbolCell = spin.jackpotCell;
    game->jigsawSymbolCell = spin.jigsawCell;
    LogicMan* logic = LogicMan::getInstance();
    logic->clearDelayedEvent();
    // A queue that is given is used as it stands, so it must list kEventTypeShowBetResults itself
    // if wanted.
    if (spin.queue.empty()) logic->delayEvent(new kzq::WEvent(kEventTypeShowBetResults));
    for (const std::string& type : spin.queue) logic->delayEvent(new kzq::WEvent(type));
}

void spinOnto(testsupport::SlotHarness& harness, const Grid& grid) {
    PreparedSpin spin;
    spin.grid = grid;
    spinOnto(harness, spin);
}

::testing::AssertionResult restedOnGrid(const testsupport::SlotHarness& harness, int stops) {
    // Grid mismatches are reported ahead of a wrong stop count.
    if (!harness.stopFailures().empty()) return ::testing::AssertionFailure() << harness.stopFailures().front();
    if (harness.stopsChecked() != stops) {
        return ::testing::AssertionFailure() << harness.stopsChecked() << " stops checked, not " << stops;
    }
    return ::testing::AssertionSuccess();
}

std::vector<std::string> effectsPlayed() {
    return engine::AudioEngine::getInstance()->pathsOf(engine::AudioCall::Op::PLAY_EFFECT);
}

size_t countOf(const std::vector<std::string>& paths, const std::string& path) {
    return static_cast<size_t>(std::count(paths.begin(), paths.end(), path));
}

}  // namespace slottest
