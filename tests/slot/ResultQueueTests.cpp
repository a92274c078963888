// The result queue through the slot scene: over many seeded spins with wins,
// big wins, scatters and bonus lines, each queued event is played once and
// leads to exactly one LogicMan::checkDelayedEvent from the stage or popup that
// ends it, and nothing else asks for one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "slot/SlotTestSupport.h"
#include "support/GameFixture.h"
#include "support/SlotHarness.h"
#include "view/SlotScene.h"

namespace {

using namespace slottest;
using testsupport::EventJournal;
using testsupport::SlotHarness;

const std::vector<std::string> kResultEvents = {
    kEventTypeJackpotComplete, kEventTypeJackpotSymbol, kEventTypeJigsawCompleted, kEventTypeJigsawSymbol,
    kEventTypeFlameComplete,   kEventTypeFlameSymbol,   kEventTypeBigWin,          kEventTypeShowBetResults,
};

TEST(ResultQueue, EveryQueuedEventHandsOverOnce) {
    struct Case {
        int machine;
        uint64_t seed;
    };
    for (const Case& c : {Case{kMachine3x5, 77}, Case{kMachine4x5, 78}, Case{kMachine3x3, 79}}) {
        SCOPED_TRACE("machine " + std::to_string(c.machine));
        SlotHarness harness(c.machine, c.seed);
        // At the top level no spin gains a level, so only result events are queued.
        Game* game = Game::getInstance();
        game->level = static_cast<int>(ConfigMan::getInstance()->levelExps.size());
        ASSERT_NE(harness.start(), nullptr);
        EventJournal played(kResultEvents);
        LogicMan* logic = LogicMan::getInstance();
        const uint64_t checksBefore = logic->getDelayedEventChecks();
        int bigWins = 0;
        int bonusSpins = 0;
        int scatterSpins = 0;
        constexpr int kSpins = 400;
        for (int spin = 0; spin < kSpins; ++spin) {
            ASSERT_TRUE(harness.runUntilSpinEnabled(20000)) << "spin " << spin;
            harness.swipe();
            bigWins += logic->getDelayedEvents().size() > 1 &&
                               std::string(logic->getDelayedEvents()[logic->getDelayedEvents().size() - 2]->type) ==
                                   kEventTypeBigWin
                           ? 1
                           : 0;
            bonusSpins += game->bonusLines.empty() ? 0 : 1;
            scatterSpins += game->scatterCells.empty() ? 0 : 1;
        }
        ASSERT_TRUE(harness.runUntilSpinEnabled(20000));
        // Let any loop of the last presentation run on.
        harness.playFor(10.0);
        const int stops = harness.stopsChecked();
        ASSERT_GE(stops, kSpins);
        EXPECT_TRUE(harness.stopFailures().empty()) << harness.stopFailures().front();
        EXPECT_EQ(static_cast<int64_t>(played.names.size()), harness.eventsQueuedAtStops());
        EXPECT_TRUE(logic->getDelayedEvents().empty());
        // One hand-over when the reels stop and one when each event's presentation
        // ends, except the results that end in the next free spin (the spins
        // nobody swiped): that spin takes over.
        const int freeSpinsStarted = stops - kSpins;
        EXPECT_EQ(logic->getDelayedEventChecks() - checksBefore,
                  static_cast<uint64_t>(stops) + played.names.size() - static_cast<uint64_t>(freeSpinsStarted));
        EXPECT_GT(freeSpinsStarted, 0);
        // The runs met what the count is about.
        EXPECT_GT(bigWins, 0);
        EXPECT_GT(bonusSpins, 0);
        EXPECT_GT(scatterSpins, 0);
    }
}

}  // namespace
