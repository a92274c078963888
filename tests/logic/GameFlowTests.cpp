// The spin road and the result queue, bets, machines and lobby, and the modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/NodeFinder.h"
#include "kzq/core/Random.h"
#include "kzq/platform/ShopMan.h"
#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LevelUpEvent.h"
#include "logic/LogicMan.h"
#include "logic/TotalBetChangedEvent.h"
#include "support/GameFixture.h"
#include "view/LobbyScene.h"
#include "view/SlotNode1.h"
#include "view/SlotNode2.h"
#include "view/SlotScene.h"

namespace {

using testsupport::EventJournal;

// The order is part of the expectation: a name's position serves as its rank when the played order
// is checked. Level-ups come last because they wait in a queue of their own.
const std::vector<std::string> kQueued = {
    kEventTypeJackpotComplete, kEventTypeJackpotSymbol,  kEventTypeJigsawCompleted,
    kEventTypeJigsawSymbol,    kEventTypeFlameComplete,  kEventTypeFlameSymbol,
    kEventTypeBigWin,          kEventTypeShowBetResults, kEventTypeLevelUp,
};

// Drives the real Game, LogicMan and ConfigMan singletons through whole spins. Tests force an
// outcome by setting probabilities, start times and counters before startSpin, then look at the
// game state and at the two queues the spin has filled.
class GameFlowTest : public ::testing::Test {
protected:
    // The seed makes the draws repeat from run to run. A spin needs a current machine, hence the
    // assertion. The bet set here, 100 a line on 25 lines, costs 2500, the figure later tests
    // calculate with.
    void SetUp() override {
        testsupport::resetGameCore();
        kzq::Random::seed(11);
        ASSERT_TRUE(testsupport::enterMachine(1));
        game->coins = 1000000;
        game->betLevel = 1;
        game->betLineCount = 25;
    }

    // The queued events of the last spin, played one by one as the slot scene does.
    std::vector<std::string> playQueue() {
        EventJournal journal(kQueued);
        // Both queues have to run dry. The condition is read again on each pass, so events queued
        // by a listener during playback are played as well.
        while (!logic->getDelayedEvents().empty() || !logic->getDelayedLevelUpEvents().empty()) {
            logic->checkDelayedEvent();
        }
        return journal.names;
    }

    // The symbol id under the planted letter, 1 to 5, also numbers the letter. Cells are (row,
    // reel) and reelSymbols is stored row by row: row 1, reel 2 on five reels is index 7. Call it
    // only after a spin that planted a letter, since a negative row would become a huge index in
    // the cast.
    int letterLanded() const {
        const GridCell cell = game->jackpotSymbolCell;
        return game->reelSymbols[static_cast<size_t>(cell.first * game->curSlotConfig->reels + cell.second)];
    }

    Game* game = Game::getInstance();
    LogicMan* logic = LogicMan::getInstance();
    ConfigMan* config = ConfigMan::getInstance();
};

// 25 lines at 100 would cost 2500. The level is already the lowest, so the lines give way: 150 /
// 100 leaves one line.
TEST_F(GameFlowTest, BetIsFittedToABalanceBelowIt) {
    game->coins = 150;  // per-line bets 100 and up, 25 lines
    int64_t charged = -1;
    // The charge is read inside the listener because startSpin also adds the winnings before it
    // returns, and the final balance would mix the two.
    EventMan::getInstance()->addEventListener(kEventTypeCoinChanged, this,
                                              [&](kzq::WEvent*) { charged = 150 - game->coins; });
    ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
    EXPECT_EQ(game->betLevel, 1);
    EXPECT_EQ(game->betLineCount, 1);
    EXPECT_EQ(charged, 100);
    // The listener holds a reference to a local variable, so it must leave the bus, which outlives
    // the test, before the function returns.
    EventMan::getInstance()->removeAllForListener(this);
}

// The level gives way before the lines do: level 15 would cost 30000 * 25 = 750000, level 13 costs
// 500000 and fits, so all 25 lines stay.
TEST_F(GameFlowTest, BetIsLoweredToTheHighestLevelTheBalanceAllows) {
    game->level = 40;  // bet level 15 (30000) allowed
    game->betLevel = 15;
    game->coins = 600000;  // 24000 a line: bet level 13 (20000)
    ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
    EXPECT_EQ(game->betLevel, 13);
    EXPECT_EQ(game->betLineCount, 25);
}

// 99 coins do not pay even one line at 100. The refusal has to leave no trace: no charge, no event
// and nothing queued.
TEST_F(GameFlowTest, NoSpinBelowTheSmallestBet) {
    game->coins = 99;
    EventJournal journal({kEventTypeCoinChanged});
    EXPECT_EQ(logic->startSpin(), LogicMan::kSpinNoCoins);
    EXPECT_EQ(game->coins, 99);
    EXPECT_TRUE(logic->getDelayedEvents().empty());
    EXPECT_TRUE(journal.names.empty());
}

TEST_F(GameFlowTest, EverySpinEndsWithTheResults) {
    for (int spin = 0; spin < 50; ++spin) {
        // Refilled each time so that losses never shrink the bet or stop the run of spins.
        game->coins = 1000000;
        ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
        const std::vector<std::string> played = playQueue();
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(std::count(played.begin(), played.end(), kEventTypeShowBetResults), 1);
        // In queue order; level-ups only after the results.
        std::vector<size_t> order;
        for (const std::string& name : played) {
            order.push_back(std::find(kQueued.begin(), kQueued.end(), name) - kQueued.begin());
        }
        // Ranks such as 3, 6, 7, 8 pass; a level-up played before the results would give 8, 7 and
        // fail.
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << spin;
    }
}

// The results event each spin queues is delivered as a new one would be
// (its type, the bus as its target), also when a spin is started from its
// listener, when a spin drops the queue of the one before, and when spins
// follow one another.
TEST_F(GameFlowTest, TheResultsEventOfEachSpinIsDeliveredWhateverCameBefore) {
    std::vector<kzq::WEvent*> heard;
    // Steps from 0 (plain spins) to 1 (armed: the next results start a spin) to 2 (done), so the
    // listener starts one spin only.
    int nested = 0;
    EventMan* bus = EventMan::getInstance();
    bus->addEventListener(kEventTypeShowBetResults, this, [&](kzq::WEvent* event) {
        heard.push_back(event);
        EXPECT_EQ(event->type, kEventTypeShowBetResults);
        EXPECT_EQ(event->target, static_cast<kzq::WEventDispatcher*>(bus));
        if (nested == 1) {
            // A spin from the listener: its results are queued while these are delivered.
            ++nested;
            game->coins = 1000000;
            ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
            ASSERT_FALSE(logic->getDelayedEvents().empty());
            // The event in hand is still being delivered. If the new spin queued the same object
            // again, its type and target could change under the listeners that have yet to hear
            // it.
            EXPECT_NE(logic->getDelayedEvents().back(), event);
        }
    });
    for (int spin = 0; spin < 3; ++spin) {
        game->coins = 1000000;
        ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
        if (spin == 1) continue;  // the next spin drops this one's queue
        playQueue();
    }
    // Three spins but two results, because the middle spin's queue was dropped unplayed.
    EXPECT_EQ(heard.size(), 2u);
    // Armed only now: the outer spin's results and those of the spin started from the listener
    // bring the count from 2 to 4.
    nested = 1;
    game->coins = 1000000;
    ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
    playQueue();  // the listener's spin queued its own results, played too
    EXPECT_EQ(heard.size(), 4u);
    // Two ordinary spins after the nested one show that delivery still works once the extra object
    // has been used.
    for (int spin = 0; spin < 2; ++spin) {
        game->coins = 1000000;
        ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
        playQueue();
    }
    EXPECT_EQ(heard.size(), 6u);
    bus->removeAllForListener(this);
}

// Every plain event of the result queue is delivered as a new one would be
// (its type, the bus as its target), whether its spin found the type's object
// free, dropped with the queue before, or being delivered (a spin started
// from its listener queues another object).
TEST_F(GameFlowTest, EveryPlainResultEventIsDeliveredAsANewOne) {
    // Letters and flames count towards their collections only once the server time is known, and
    // without it neither could complete.
    testsupport::setServerTime(100000);
    // A big win needs 8 times the line count, so one line asks for a multiple of 8 instead of 200.
    game->betLineCount = 1;  // big wins within reach
    const std::vector<std::string> types = {
        kEventTypeJackpotComplete, kEventTypeJackpotSymbol, kEventTypeJigsawCompleted, kEventTypeJigsawSymbol,
        kEventTypeFlameComplete,   kEventTypeFlameSymbol,   kEventTypeBigWin,          kEventTypeShowBetResults,
    };
    // Each of these comes back with every spin of its round.
    const std::vector<std::string> recurring = {kEventTypeJackpotSymbol, kEventTypeJigsawSymbol, kEventTypeFlameSymbol,
                                                kEventTypeShowBetResults};
    std::map<std::string, int> heard;
    // Types whose listener has already started a spin. Without this limit each results event would
    // start another spin and playQueue would never finish.
    std::set<std::string> nested;
    EventMan* bus = EventMan::getInstance();
    for (const std::string& type : types) {
        bus->addEventListener(type, this, [&, type](kzq::WEvent* event) {
            ++heard[type];
            EXPECT_EQ(event->type, type);
            EXPECT_EQ(event->target, static_cast<kzq::WEventDispatcher*>(bus));
            // Only a recurring type may start a spin: the nested spin runs under the same round's
            // settings and is sure to queue that type again, which a completion or a big win
            // cannot promise.
            if (std::find(recurring.begin(), recurring.end(), type) == recurring.end()) return;
            if (!nested.insert(type).second) return;
            game->coins = 1000000;
            ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
            // The nested spin has replaced the queue, so these are its own events: one of the same
            // type must be there, but not the object now being delivered.
            const auto& queued = logic->getDelayedEvents();
            EXPECT_EQ(std::count(queued.begin(), queued.end(), event), 0) << type;
            EXPECT_TRUE(std::any_of(queued.begin(), queued.end(), [&](kzq::WEvent* e) { return e->type == type; }))
                << type;
        });
    }
    config->jackpotWinProbs = {{1000, 500}};  // with four letters lit, the missing one half the time
    // Rounds of flames, letters and pieces: one special symbol every spin.
    for (int spin = 0; spin < 90; ++spin) {
        // Thirty spins a round: 0 to 29 plant flames, 30 to 59 letters, 60 to 89 pieces.
        const int round = spin / 30;
        config->flameSymbolProb = round == 0 ? 1000 : 0;
        config->jackpotSymbolProb = round == 1 ? 1000 : 0;
        config->jigsawRequiredSpins = round == 2 ? 1 : 1000000;
        // Every second letter spin starts one letter short of the full set, which gives the
        // completion event many chances to occur.
        if (round == 1 && spin % 2 == 1) {
            game->jackpotFlag = 30;  // four letters lit, the first missing
            game->jackpotStartTime = 99500;
        }
        // Free spins plant no flames, and flame mode plants neither flames nor pieces. A spin won
        // earlier could leave either on, so both are cleared to keep the round's symbol coming.
        game->freeSpins = 0;
        game->flameModeStartTime = 0;
        game->coins = 1000000;
        ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
        // Spins 4, 9, 14 and so on are left unplayed, 18 of the 90, so objects dropped with an old
        // queue are met again by the next spin.
        if (spin % 5 == 4) continue;  // the next spin drops this one's queue
        playQueue();
    }
    // One delivery is enough for the rare completions; the recurring types must come often enough
    // to pass through the free, dropped and delivering states.
    for (const std::string& type : types) EXPECT_GE(heard[type], 1) << type;
    for (const std::string& type : recurring) EXPECT_GE(heard[type], 10) << type;
    EXPECT_EQ(nested.size(), recurring.size());
    bus->removeAllForListener(this);
}

// The collection is a bit mask with letter n at bit n - 1, and a landing letter flips its bit.
TEST_F(GameFlowTest, ALetterOnALitLetterDimsIt) {
    testsupport::setServerTime(100000);
    config->flameSymbolProb = 0;
    config->jackpotSymbolProb = 1000;  // a letter every spin, uniform while three are lit
    bool dimmed = false;
    bool lit = false;
    for (int spin = 0; spin < 40; ++spin) {
        // 7 means letters 1 to 3 are lit. It is set again before each spin so that every draw
        // starts from the same three.
        game->jackpotFlag = 7;
        game->jackpotStartTime = 99000;
        game->coins = 1000000;
        ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
        ASSERT_GE(game->jackpotSymbolCell.first, 0);
        const int letter = letterLanded();
        // Letter 2 gives 7 ^ 2 = 5 and goes dark; letter 5 gives 7 ^ 16 = 23 and lights up.
        EXPECT_EQ(game->jackpotFlag, 7 ^ (1 << (letter - 1))) << letter;
        (letter <= 3 ? dimmed : lit) = true;
        EXPECT_EQ(game->jackpotStartTime, 99000);  // the collection goes on
        EXPECT_EQ(logic->getDelayedEvents().front()->type, kEventTypeJackpotSymbol);
    }
    // Both outcomes have to occur within the 40 draws, otherwise one half of the rule would go
    // unchecked.
    EXPECT_TRUE(dimmed);
    EXPECT_TRUE(lit);
}

// The spin settles the whole prize before any event is played: the pool is paid, then flag, pool
// and start time go back to zero, ready for a new collection.
TEST_F(GameFlowTest, TheFifthLetterPaysThePool) {
    testsupport::TrackJournal track;
    testsupport::setServerTime(100000);
    config->flameSymbolProb = 0;
    config->jackpotSymbolProb = 1000;
    config->jackpotWinProbs = {{1000, 1000}};  // the missing letter for sure
    // 30 is 2 + 4 + 8 + 16, the bits of letters 2 to 5.
    game->jackpotFlag = 30;                    // letter 1 missing
    game->jackpotStartTime = 99500;
    game->jackpotCoins = 100000;
    ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
    ASSERT_EQ(letterLanded(), 1);
    // 2 % of the 2500 bet is 50, so the pool paid out is 100050, including this spin's own share.
    const int64_t pool = 100000 + 100 * 2 * 25 / 100;  // fed 2 % of the bet first
    const int64_t afterCharge = 1000000 - 2500;
    EXPECT_EQ(game->coins, afterCharge + game->winCoins + pool);
    // The amount kept for showing is the pool plus the balance after the charge, 100050 + 997500 =
    // 1097550; the line winnings are not part of it.
    EXPECT_EQ(game->jackpotShownCoins, pool + afterCharge);
    EXPECT_EQ(game->jackpotFlag, 0);
    EXPECT_EQ(game->jackpotCoins, 0);
    EXPECT_EQ(game->jackpotStartTime, 0);
    const std::vector<std::string> played = playQueue();
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played.front(), kEventTypeJackpotComplete);
    EXPECT_EQ(played.back(), kEventTypeShowBetResults);
    const auto reports = track.named("jackpot");
    ASSERT_EQ(reports.size(), 1u);
    // The time since the first letter, 100000 - 99500. The win below is reported in hundreds,
    // rounded down: 100050 becomes 1000.
    EXPECT_EQ(reports[0].at("elapse"), "500");
    EXPECT_EQ(reports[0].at("winCoin"), "1000");
}

TEST_F(GameFlowTest, TheFirstLetterStartsACollectionThatCountsItsOwnSpin) {
    testsupport::setServerTime(5000);
    config->flameSymbolProb = 0;
    config->jackpotSymbolProb = 1000;
    // A count left over from earlier. The first letter starts it afresh and this spin is then
    // counted, so the result is 1, not 41 or 0.
    game->spinsSinceFirstJackpotSymbol = 40;
    ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
    EXPECT_EQ(game->jackpotStartTime, 5000);
    EXPECT_EQ(game->spinsSinceFirstJackpotSymbol, 1);
    EXPECT_TRUE(game->jackpotHintPending);
    // Only the landed letter is lit: letter 3, for instance, gives 4.
    EXPECT_EQ(game->jackpotFlag, 1 << (letterLanded() - 1));
}

// No server time is set here. Letters and flames need it for their start times, so the symbol
// lands and its event is queued, but no progress is recorded. Pieces depend on no clock and count
// at once.
TEST_F(GameFlowTest, BeforeTheServerTimeLettersAndFlamesOnlyShowTheirSymbols) {
    struct Case {
        const char* what;
        int32_t flameProb;
        int32_t jackpotProb;
        int32_t jigsawSpins;
        const char* event;
    };
    const Case cases[] = {
        {"letter", 0, 1000, 1000000, kEventTypeJackpotSymbol},
        {"flame", 1000, 0, 1000000, kEventTypeFlameSymbol},
        {"piece", 0, 0, 12, kEventTypeJigsawSymbol},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config->flameSymbolProb = c.flameProb;
        config->jackpotSymbolProb = c.jackpotProb;
        config->jigsawRequiredSpins = c.jigsawSpins;
        // All cases share one Game, so what an earlier case collected is cleared first.
        game->jackpotStartTime = 0;
        game->jigsawPieces = 0;
        game->coins = 1000000;
        ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
        EXPECT_EQ(logic->getDelayedEvents().front()->type, c.event);
        EXPECT_EQ(game->jackpotFlag, 0);
        EXPECT_EQ(game->jackpotStartTime, 0);
        EXPECT_EQ(game->flameProgress, 0);
        EXPECT_EQ(game->flameStartTime, 0);
        // A piece is counted anyway.
        EXPECT_EQ(game->jigsawPieces, c.jigsawSpins == 12 ? 1 : 0);
    }
    // Nor does a running collection's pool grow.
    game->jackpotStartTime = 10;
    game->jackpotCoins = 500;
    // Without letters the pool could change only through its share of the bet, which is what this
    // last spin checks.
    config->jackpotSymbolProb = 0;
    logic->startSpin();
    EXPECT_EQ(game->jackpotCoins, 500);
}

// The twelfth piece sets the count straight back to 0 and leaves the map alone, so the finished
// picture keeps its order until the first piece of the next one shuffles it.
TEST_F(GameFlowTest, TheTwelfthPieceCompletesThePictureAndTheNextReshuffles) {
    config->flameSymbolProb = 0;
    config->jackpotSymbolProb = 0;
    config->jigsawRequiredSpins = 12;  // a piece every spin
    game->jigsawPieces = 11;
    ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
    EXPECT_EQ(game->jigsawPieces, 0);
    EXPECT_EQ(logic->getDelayedEvents().front()->type, kEventTypeJigsawCompleted);
    const std::vector<int> before = game->jigsawMap;
    ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
    EXPECT_EQ(game->jigsawPieces, 1);
    EXPECT_EQ(logic->getDelayedEvents().front()->type, kEventTypeJigsawSymbol);
    std::vector<int> sorted = game->jigsawMap;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> identity(12);
    std::iota(identity.begin(), identity.end(), 0);
    // Sorted, the map must read 0 to 11: the shuffle may only reorder, never lose or repeat a
    // place.
    EXPECT_EQ(sorted, identity);
    EXPECT_NE(game->jigsawMap, before);
    // The second piece keeps the order.
    const std::vector<int> shuffled = game->jigsawMap;
    logic->startSpin();
    EXPECT_EQ(game->jigsawMap, shuffled);
}

// Each planted flame adds one to the meter, which completes on reaching flameLength.
TEST_F(GameFlowTest, TheFlameMeterFills) {
    testsupport::setServerTime(7000);
    SlotConfig* slot = config->getSlotConfig(1);
    // Machine configs are shared by all tests in the process, so the mask is kept here and put
    // back at the end.
    const uint8_t mask = slot->symbols[kSymbolFlame].reelMask;
    // Flames drawn on the first reel only: three a spin.
    slot->symbols[kSymbolFlame].reelMask = 1;
    // The weight of 100000 to 1 fills the first reel's three rows with flames all but surely; the
    // other reels can draw only symbol 1000.
    testsupport::drawOnly(1, {{kSymbolFlame, 100000}, {1000, 1}});
    config->flameLength = 10;
    // 8 + 3 = 11 passes the length of 10. The surplus flame is not carried over: the meter returns
    // to 0 and its clock stops.
    game->flameProgress = 8;
    game->flameStartTime = 6000;
    ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
    ASSERT_EQ(game->flameCells.size(), 3u);
    EXPECT_EQ(logic->getDelayedEvents().front()->type, kEventTypeFlameComplete);
    EXPECT_EQ(game->flameProgress, 0);
    EXPECT_EQ(game->flameStartTime, 0);
    // On an empty meter the first flames start its clock and its hint.
    config->flameLength = 25;
    // The meter is empty from the completion above, so 0 + 3 stays below 25 and the clock takes
    // the current server time, 7000.
    ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
    EXPECT_EQ(logic->getDelayedEvents().front()->type, kEventTypeFlameSymbol);
    EXPECT_EQ(game->flameProgress, 3);
    EXPECT_EQ(game->flameStartTime, 7000);
    EXPECT_TRUE(game->flameHintPending);
    slot->symbols[kSymbolFlame].reelMask = mask;
    // The spin tables are derived from reelMask; restoring the mask alone would leave the tables
    // of the one-reel setup in use.
    slot->rebuildSpinTables();
}

// winMultiple is in units of the bet per line, so the threshold grows with the lines: 8 * 25 =
// 200, 8 * 10 = 80, 8 * 50 = 400. Reaching it exactly counts as big.
TEST_F(GameFlowTest, BigWinFromEightTimesTheTotalBet) {
    struct Case {
        int winMultiple;
        int lines;
        bool big;
    };
    const Case cases[] = {{200, 25, true}, {199, 25, false}, {201, 25, true}, {80, 10, true},  {79, 10, false},
                          {8, 1, true},    {7, 1, false},    {400, 50, true}, {399, 50, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(LogicMan::isBigWin(c.winMultiple, c.lines), c.big) << c.winMultiple << " on " << c.lines;
    }
    // Through a spin: every line five of a kind.
    testsupport::TrackJournal track;
    // With a single symbol to draw, the outcome is fixed and the spin's win can be calculated
    // exactly.
    testsupport::drawOnly(1, {{1000, 1}});
    for (const auto& [pay, big] : std::vector<std::pair<int, bool>>{{8, true}, {7, false}}) {
        // A pay of 8 on all 25 lines gives 200, just big; a pay of 7 gives 175 and must queue no
        // big win.
        config->setPayTables({{1, {{1000, {{5, pay}}}}}});
        ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
        EXPECT_EQ(game->winMultiple, 25 * pay);
        const auto& queue = logic->getDelayedEvents();
        const bool queued =
            std::any_of(queue.begin(), queue.end(), [](const kzq::WEvent* e) { return e->type == kEventTypeBigWin; });
        EXPECT_EQ(queued, big) << pay;
    }
    // Two spins but one report: the win of 175 is not tracked.
    ASSERT_EQ(track.named("bigWin").size(), 1u);
    EXPECT_EQ(track.named("bigWin")[0].at("winRate"), "200");
}

// 137000 + 2500 = 139500 passes the threshold of 137500. The level-up goes into its own queue,
// which is emptied only after the results have been shown.
TEST_F(GameFlowTest, LevelUpsArePlayedAfterTheResults) {
    game->exp = 137000;  // 500 short of level 1; the bet gives 2500
    ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
    ASSERT_EQ(logic->getDelayedLevelUpEvents().size(), 1u);
    auto* up = static_cast<LevelUpEvent*>(logic->getDelayedLevelUpEvents().front());
    EXPECT_EQ(up->oldLevel, 0);
    EXPECT_EQ(up->newLevel, 1);
    EXPECT_FALSE(up->slotUnlocked);
    std::vector<std::string> played = playQueue();
    ASSERT_GE(played.size(), 2u);
    // Read from the back, because special symbols or a big win may come before the results.
    EXPECT_EQ(played[played.size() - 2], kEventTypeShowBetResults);
    EXPECT_EQ(played.back(), kEventTypeLevelUp);
}

// A new spin clears only the results queue. Dropping the level-up queue too would lose the
// announcement of a level already gained.
TEST_F(GameFlowTest, AWaitingLevelUpSurvivesTheNextSpin) {
    game->exp = 137000;
    logic->startSpin();
    logic->startSpin();  // the first spin's results are dropped, its level-up stays
    EXPECT_EQ(logic->getDelayedLevelUpEvents().size(), 1u);
    const std::vector<std::string> played = playQueue();
    EXPECT_EQ(std::count(played.begin(), played.end(), kEventTypeShowBetResults), 1);
    EXPECT_EQ(std::count(played.begin(), played.end(), kEventTypeLevelUp), 1);
}

TEST_F(GameFlowTest, OneLevelUpEventForSeveralLevelsWithTheUnlock) {
    game->level = 3;
    game->exp = 0;
    // The two amounts are what levels 4 and 5 need, so a single call crosses both. They are merged
    // into one event from 3 to 5 instead of one per level.
    logic->gainExp(412500 + 550000);  // levels 4 and 5; machine 2 opens at 5
    ASSERT_EQ(logic->getDelayedLevelUpEvents().size(), 1u);
    auto* up = static_cast<LevelUpEvent*>(logic->getDelayedLevelUpEvents().front());
    EXPECT_EQ(up->oldLevel, 3);
    EXPECT_EQ(up->newLevel, 5);
    EXPECT_TRUE(up->slotUnlocked);
    // The machine is unlocked when the experience is gained, not when the event is later played.
    EXPECT_EQ(game->unlockedSlots.count(2), 1u);
    logic->gainExp(0);  // no change, no event
    EXPECT_EQ(logic->getDelayedLevelUpEvents().size(), 1u);
}

// Calls the presentation step directly. It raises the bet to the highest level the player level
// allows, hands the level to the shop and plays the sound; the bet event precedes the coin event.
TEST_F(GameFlowTest, PresentingALevelUpRaisesTheBetToTheNewTop) {
    // The audio engine keeps its record of calls between tests, and older sounds would spoil the
    // exact comparison below.
    engine::AudioEngine::getInstance()->clearCalls();
    EventJournal journal({kEventTypeBetLevelChanged, kEventTypeCoinChanged});
    game->level = 12;  // bet level 5 allowed
    game->betLevel = 2;
    logic->onLevelUp();
    EXPECT_EQ(game->betLevel, 5);
    EXPECT_EQ(journal.names, (std::vector<std::string>{kEventTypeBetLevelChanged, kEventTypeCoinChanged}));
    EXPECT_EQ(kzq::ShopMan::_playerLevel, 12);
    EXPECT_EQ(engine::AudioEngine::getInstance()->pathsOf(engine::AudioCall::Op::PLAY_EFFECT),
              std::vector<std::string>{"audio/levelup.wav"});
    // At the top already: no bet event.
    journal.names.clear();
    logic->onLevelUp();
    EXPECT_EQ(journal.names, std::vector<std::string>{kEventTypeCoinChanged});
}

// Stepping past either end of the allowed range lands on the other end. This also brings back
// values that are already outside: 12 going up gives 1, 0 going down gives 9.
TEST_F(GameFlowTest, BetLevelsAndLinesWrap) {
    game->level = 20;  // bet levels 1 to 9
    struct LevelCase {
        int from;
        bool up;
        int to;
    };
    const LevelCase levels[] = {{9, true, 1}, {1, false, 9}, {3, true, 4}, {4, false, 3}, {12, true, 1}, {0, false, 9}};
    for (const LevelCase& c : levels) {
        game->betLevel = c.from;
        logic->changeBetLevel(c.up);
        EXPECT_EQ(game->betLevel, c.to) << c.from << (c.up ? " up" : " down");
    }
    struct LineCase {
        int from;
        int count;
        int to;
    };
    // Machine 1 has 25 lines: 26 wraps to 1, while 0 and -4 wrap to 25. Counts within the range
    // are taken as they are.
    const LineCase lines[] = {{25, 26, 1}, {1, 0, 25}, {10, -4, 25}, {10, 11, 11}, {25, 25, 25}};
    for (const LineCase& c : lines) {
        game->betLineCount = c.from;
        logic->changeBetLineCount(c.count);
        EXPECT_EQ(game->betLineCount, c.to) << c.from << " -> " << c.count;
    }
}

// Each change sends its own event first, then the one for the total bet with the direction of the
// change.
TEST_F(GameFlowTest, BetChangesAnnounceTheNewTotalBet) {
    std::vector<std::pair<std::string, bool>> seen;
    EventMan* bus = EventMan::getInstance();
    bus->addEventListener(kEventTypeTotalBetChanged, this, [&](kzq::WEvent* e) {
        // The cast relies on events of this type always being TotalBetChangedEvent objects. The
        // other two listeners have no direction to record and store false as a filler.
        seen.emplace_back(e->type, static_cast<TotalBetChangedEvent*>(e)->increased);
    });
    bus->addEventListener(kEventTypeBetLevelChanged, this, [&](kzq::WEvent* e) { seen.emplace_back(e->type, false); });
    bus->addEventListener(kEventTypeBetLineChanged, this, [&](kzq::WEvent* e) { seen.emplace_back(e->type, false); });
    engine::AudioEngine::getInstance()->clearCalls();
    // Level 1 to 3 raises the total, so increased is true; going from 25 lines to 10 below lowers
    // it.
    logic->changeBetLevelWithoutCheck(3);
    logic->changeBetLevelWithoutCheck(3);  // unchanged: nothing
    logic->changeBetLineCountWithoutCheck(10);
    const std::vector<std::pair<std::string, bool>> expected = {{kEventTypeBetLevelChanged, false},
                                                                {kEventTypeTotalBetChanged, true},
                                                                {kEventTypeBetLineChanged, false},
                                                                {kEventTypeTotalBetChanged, false}};
    EXPECT_EQ(seen, expected);
    // Two sounds for three calls: one up, one down, and none for the repeated level.
    EXPECT_EQ(engine::AudioEngine::getInstance()->pathsOf(engine::AudioCall::Op::PLAY_EFFECT),
              (std::vector<std::string>{"audio/add_bet.mp3", "audio/dec_bet.mp3"}));
    bus->removeAllForListener(this);
}

// A page spans 50 levels, so 49 is still on page 1 and 50 opens page 2. Level -1 gives page 0,
// where truncating division by 50 alone would have left it on page 1.
TEST_F(GameFlowTest, LobbyPageByLevel) {
    struct Case {
        int level;
        int lobby;
    };
    const Case cases[] = {{0, 1}, {49, 1}, {50, 2}, {99, 2}, {-1, 0}};
    for (const Case& c : cases) {
        // The page in use before each call must turn up in prevLobbyId, so it is noted before the
        // call replaces it.
        const int before = game->lobbyId;
        game->level = c.level;
        EXPECT_EQ(logic->calculateLobbyId(), c.lobby) << c.level;
        EXPECT_EQ(game->lobbyId, c.lobby);
        EXPECT_EQ(game->prevLobbyId, before);
    }
    engine::testing::EngineTester tester;
    game->lobbyId = 1;
    EXPECT_NE(dynamic_cast<SlotNode1*>(logic->createSlotNode()), nullptr);
    game->lobbyId = 2;
    EXPECT_NE(dynamic_cast<SlotNode2*>(logic->createSlotNode()), nullptr);
}

TEST_F(GameFlowTest, AFreeSpinChargesNothingButFeedsThePoolAndUsesProtection) {
    testsupport::setServerTime(100);
    config->flameSymbolProb = 1000;  // free spins plant no flame
    config->purchaseProtectProbGroup = 1;
    // The series starts with an untouched balance, so after the spin the balance may differ only
    // by the winnings.
    game->setFreeSpin(1, 3, 1, 25);
    game->purchaseProtectProbTimes = 2;
    game->jackpotStartTime = 50;
    game->jackpotCoins = 0;
    EventJournal journal({kEventTypeCoinChanged, kEventTypeJackpotCoinChanged});
    ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
    EXPECT_EQ(game->coins, 1000000 + game->winCoins);
    // The pool still gets its 2 % of the nominal bet of 2500, although nothing was charged.
    EXPECT_EQ(game->jackpotCoins, 50);
    // A free spin uses up one of the two protected spins and draws from the group set in
    // purchaseProtectProbGroup.
    EXPECT_EQ(game->purchaseProtectProbTimes, 1);
    EXPECT_EQ(game->symbolProbGroup, 1);
    EXPECT_TRUE(game->flameCells.empty());
    // With no charge there is no coin event; only the pool announces a change.
    EXPECT_EQ(journal.names, std::vector<std::string>{kEventTypeJackpotCoinChanged});
}

// Flame mode is tried over 20 spins with settings that would otherwise plant a flame or a piece
// every time, so the empty cells come from the mode itself.
TEST_F(GameFlowTest, FlameFreeSpinsChargeNothingAndPlantNeitherFlameNorPiece) {
    testsupport::setServerTime(100);
    logic->startFlameFreeSpin();
    EXPECT_EQ(game->flameModeStartTime, 100);
    config->flameSymbolProb = 1000;
    config->jigsawRequiredSpins = 12;
    config->expSymbolProbs = {1};  // no level-up reward in the balance
    for (int spin = 0; spin < 20; ++spin) {
        const int64_t before = game->coins;
        ASSERT_EQ(logic->startSpin(), LogicMan::kSpinSettled);
        EXPECT_TRUE(game->flameMode);
        EXPECT_EQ(game->coins, before + game->winCoins);
        EXPECT_TRUE(game->flameCells.empty());
        // (-1, -1) stands for no piece on the grid.
        EXPECT_EQ(game->jigsawSymbolCell, GridCell(-1, -1));
    }
    EXPECT_EQ(game->flameSpins, 20);
    // Starts listening after the spins, so that only the report sent at the end of the mode
    // matters.
    testsupport::TrackJournal track;
    logic->endFlameFreeSpin();
    ASSERT_EQ(track.named("flameFreeSpin").size(), 1u);
    EXPECT_EQ(track.named("flameFreeSpin")[0].at("spinCount"), "20");
    EXPECT_EQ(game->lastWinCoins, 0);
}

TEST_F(GameFlowTest, EnteringMachinesAndReturningToTheLobby) {
    engine::testing::EngineTester tester;
    tester.runScene(LobbyScene::scene());
    // -1 means no machine is open, which enterSlot requires before it lets the player in.
    game->setCurSlotId(-1);
    EventJournal journal({kEventTypeEnterSlot});
    logic->enterSlot(2);  // locked
    EXPECT_EQ(game->curSlotId, -1);
    logic->enterSlot(1);
    EXPECT_EQ(game->curSlotId, 1);
    EXPECT_EQ(journal.names.size(), 1u);
    // Moves the engine's clock on far enough for the change of scene to finish before the running
    // scene is searched.
    tester.advance(0.7);
    EXPECT_NE(engine::testing::NodeFinder::findByClass<SlotScene>(tester.runningScene()), nullptr);
    // Unlocked first, so that the machine already open is the only reason left for turning the
    // request down.
    game->unlockedSlots.insert(3);
    logic->enterSlot(3);  // another machine is open
    EXPECT_EQ(game->curSlotId, 1);
    logic->returnLobby();
    EXPECT_EQ(game->curSlotId, -1);
    tester.advance(0.7);
    EXPECT_NE(engine::testing::NodeFinder::findByClass<LobbyScene>(tester.runningScene()), nullptr);
    // Still the single event of machine 1: neither the refused entries nor the return to the lobby
    // sends one.
    EXPECT_EQ(journal.names.size(), 1u);
}

// Each end function reports its win, clears lastWinCoins and sends its event, but only while a
// machine is current.
TEST_F(GameFlowTest, SideGamesEndOnlyIntoACurrentMachine) {
    engine::testing::EngineTester tester;
    tester.runScene(SlotScene::scene());
    testsupport::TrackJournal track;
    EventJournal journal({kEventTypeBonusGameEnd, kEventTypeDoubleWinGameEnd, kEventTypeJigsawBonusGameEnd,
                          kEventTypeFreeSpinStart, kEventTypeFreeSpinEnd});
    game->lastWinCoins = 700;
    game->bonusWinCoins = 199;
    logic->endBonusGame();
    logic->endDoubleWinGame(3, 100);
    logic->endJigsawBonusGame(199);
    EXPECT_EQ(journal.names, (std::vector<std::string>{kEventTypeBonusGameEnd, kEventTypeDoubleWinGameEnd,
                                                       kEventTypeJigsawBonusGameEnd}));
    EXPECT_EQ(game->lastWinCoins, 0);
    // The same 199 coins are reported in two ways: the bonus game gives hundreds with two
    // decimals, 1.99, the jigsaw game whole hundreds, rounded down to 1.
    EXPECT_EQ(track.named("bonusGame")[0].at("winCoin"), "1.99");
    EXPECT_EQ(track.named("doubleWin")[0].at("times"), "3");
    EXPECT_EQ(track.named("jigsawBonusGame")[0].at("winCoin"), "1");
    // Without a machine the ends change nothing.
    journal.names.clear();
    // A null config stands for the player having left the machine; it is put back below because
    // the free spin steps need it.
    game->curSlotConfig = nullptr;
    logic->endBonusGame();
    logic->endDoubleWinGame(1, 1);
    logic->endJigsawBonusGame(1);
    EXPECT_TRUE(journal.names.empty());
    game->curSlotConfig = config->getSlotConfig(1);
    // Free spins book their series.
    game->freeSpinWinCoins = 55;
    logic->startFreeSpin();
    EXPECT_EQ(game->freeSpinWinCoins, 0);
    game->lastWinCoins = 5;
    logic->endFreeSpin();
    EXPECT_EQ(game->lastWinCoins, 0);
    EXPECT_EQ(journal.names, (std::vector<std::string>{kEventTypeFreeSpinStart, kEventTypeFreeSpinEnd}));
}

// A bonus id that gives no scene (no such game, or its scene file cannot be
// read): an "error:" line, the slot scene stays, and the game ends as one
// that paid nothing, so the slot scene hears its end and the queue goes on.
TEST_F(GameFlowTest, ABonusGameWithoutASceneEndsOnTheSlotScene) {
    engine::testing::EngineTester tester;
    engine::Scene* slot = SlotScene::scene();
    tester.runScene(slot);
    testsupport::TrackJournal track;
    EventJournal journal({kEventTypeBonusGameEnd});
    SlotConfig* machine = config->getSlotConfig(1);
    // The id belongs to the shared machine config and is restored right after the call, before
    // anything is checked.
    const int bonusId = machine->bonusId;
    machine->bonusId = 99;
    // Both amounts start above zero, so the zeros checked later, and the 0.00 in the report, can
    // only come from the game's end.
    game->bonusWinCoins = 500;
    game->lastWinCoins = 700;
    engine::testing::LogCapture log;
    logic->startBonusGame();
    machine->bonusId = bonusId;
    EXPECT_TRUE(log.contains("error:LogicMan::startBonusGame, machine 1 has no bonus game 99"));
    EXPECT_EQ(journal.names, (std::vector<std::string>{kEventTypeBonusGameEnd}));
    EXPECT_EQ(game->bonusWinCoins, 0);
    EXPECT_EQ(game->lastWinCoins, 0);
    EXPECT_EQ(track.named("bonusGame").at(0).at("winCoin"), "0.00");
    // Longer than a change of scene takes in the other tests, so the same scene pointer afterwards
    // shows that none had been started.
    tester.advance(1.0);
    EXPECT_EQ(tester.runningScene(), slot);
}

}  // namespace
