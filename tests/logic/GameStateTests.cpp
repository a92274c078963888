// The player's state: balance, bets, probability groups, experience, free
// spins and entering machines.
#include <gtest/gtest.h>

#include <climits>

#include "kzq/core/Random.h"
#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/SaturatingMath.h"
#include "logic/SchemeConfig.h"
#include "support/GameFixture.h"

namespace {

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetGameCore();
        kzq::Random::seed(7);
    }
    Game* game = Game::getInstance();
    ConfigMan* config = ConfigMan::getInstance();
};

void onlySymbols(const std::map<int32_t, uint32_t>& weights) { testsupport::drawOnly(1, weights); }

TEST_F(GameStateTest, NocoinOnlyWhenTheBalanceFallsBelowOneCoin) {
    testsupport::TrackJournal journal;
    game->coins = 150;
    game->setCoins(99);
    game->setCoins(50);
    game->setCoins(500);
    game->setCoins(100);
    ASSERT_EQ(journal.named("nocoin").size(), 1u);
    // The report comes before the balance is stored.
    EXPECT_EQ(journal.named("nocoin")[0].at("coin"), "1.50");
}

TEST_F(GameStateTest, EveryTenthSetCoinsSubmitsAndRestartsTheCount) {
    for (int call = 1; call <= 25; ++call) {
        game->setCoins(1000 + call);
        EXPECT_EQ(game->coinSubmitCounter, call % 10) << call;
    }
}

TEST_F(GameStateTest, MaxBetFitsTenSpinsOnThePlayedLines) {
    BetConfig::setBetConfigs({100, 200, 500}, {0, 0, 0});
    ASSERT_TRUE(testsupport::enterMachine(1));
    struct Case {
        int64_t coins;
        int lines;
        int expected;
    };
    const Case cases[] = {
        {2500, 25, 1},     // budget 10, below the first bet
        {1000000, 25, 3},  // budget 4000, above the top bet
        {50000, 25, 2},    // budget 200: exactly the second bet
        {124999, 25, 2},   // budget 499
        {5000, 1, 3},      // budget 500 on one line: exactly the top bet
        {5010, 1, 3},      // budget 501
    };
    for (const Case& c : cases) {
        game->coins = c.coins;
        game->betLineCount = c.lines;
        game->setMaxBetAsPossible();
        EXPECT_EQ(game->betLevel, c.expected) << c.coins << " on " << c.lines;
    }
    // No played lines: all of the machine's.
    game->betLineCount = 0;
    game->setMaxBetAsPossible();
    EXPECT_EQ(game->betLineCount, 25);
}

TEST_F(GameStateTest, MaxBetStaysWithinTheLevelsThePlayerHasUnlocked) {
    ASSERT_TRUE(testsupport::enterMachine(1));
    game->coins = 100000000;
    game->betLineCount = 25;
    game->level = 12;  // built-in ladder: bet level 5 needs level 12, 6 needs 14
    game->setMaxBetAsPossible();
    EXPECT_EQ(game->betLevel, 5);
}

TEST_F(GameStateTest, ProbabilityGroupFollowsTheBalanceFromTheCurrentGroup) {
    config->symbolProbGroups = {{0, 100000}, {100000, 1000000}, {1000000, INT64_MAX}};
    struct Case {
        int64_t coins;
        int expected;
    };
    game->symbolProbGroup = 0;
    const Case walk[] = {{5000000, 2}, {50000, 0}, {150000, 1}, {999999, 1}, {1000000, 2}, {0, 0}};
    for (const Case& c : walk) {
        game->coins = c.coins;
        game->updateSymbolProbGroup();
        EXPECT_EQ(game->symbolProbGroup, c.expected) << c.coins;
    }
    // Overlapping ranges keep the player where he is while the balance stays inside.
    config->symbolProbGroups = {{0, 0}, {500000, 10000000}, {2000000, 20000000}};
    const Case overlap[] = {{3000000, 1}, {9999999, 1}, {10000000, 2}, {3000000, 2}, {1999999, 1}, {499999, 0}};
    game->symbolProbGroup = 0;
    for (const Case& c : overlap) {
        game->coins = c.coins;
        game->updateSymbolProbGroup();
        EXPECT_EQ(game->symbolProbGroup, c.expected) << c.coins;
    }
    // A group outside the list (negative too) starts from the last one.
    for (int outside : {-1, 3, 99}) {
        game->symbolProbGroup = outside;
        game->coins = 15000000;
        game->updateSymbolProbGroup();
        EXPECT_EQ(game->symbolProbGroup, 2) << outside;
    }
}

TEST_F(GameStateTest, ExperiencePassesLevelsAndPaysTheirRewards) {
    struct Case {
        int level;
        int64_t exp;
        int64_t grant;
        int expectedLevel;
        int64_t expectedExp;
        int64_t expectedCoins;
    };
    const Case cases[] = {
        {0, 100000, 100000, 1, 62500, 2500},         // E[0] = 137500
        {0, 0, 137499, 0, 137499, 0},                // one short
        {0, 0, 137500 + 137500, 2, 0, 2500 + 2500},  // two levels in one grant
        {98, 0, 13750000000, 99, 0, 6250000},        // level 99 is the last one with a table entry
        {99, 0, 13750000000, 100, 0, 6250000},       // reaching the top clears the experience
        {100, 5, 1000000, 100, 5, 0},                // the top level gathers nothing
    };
    for (const Case& c : cases) {
        game->level = c.level;
        game->exp = c.exp;
        game->coins = 0;
        game->gainExp(c.grant);
        EXPECT_EQ(game->level, c.expectedLevel) << c.level << " + " << c.grant;
        EXPECT_EQ(game->exp, c.expectedExp) << c.level << " + " << c.grant;
        EXPECT_EQ(game->coins, c.expectedCoins) << c.level << " + " << c.grant;
    }
}

TEST_F(GameStateTest, FreeSpinsCountDownAndWinMore) {
    ASSERT_TRUE(testsupport::enterMachine(1));
    game->coins = 100000;
    game->betLevel = 1;
    game->betLineCount = 25;
    // A window of scatters only: every spin wins 5 free spins and no line.
    onlySymbols({{kSymbolScatter, 10}});
    config->setPayTables({{1, {{kSymbolScatter, {{3, 5}}}}}});
    game->setFreeSpin(1, 3, 1, 25);
    game->genSpinResult({kSymbolFlame});
    EXPECT_EQ(game->wonFreeSpins, 5);
    EXPECT_EQ(game->freeSpins, 7);
    EXPECT_EQ(game->freespins.at(1).freespin, 7);
    EXPECT_EQ(game->totalFreeSpins, 5);  // 0 booked by setFreeSpin, then 5 won

    // The last free spin, winning none, removes the machine's entry.
    onlySymbols({{1000, 10}});
    game->setFreeSpin(1, 1, 1, 25);
    game->genSpinResult({kSymbolFlame});
    EXPECT_EQ(game->freeSpins, 0);
    EXPECT_EQ(game->prevFreeSpins, 1);
    EXPECT_EQ(game->freespins.count(1), 0u);
}

TEST_F(GameStateTest, SettlementCreditsTheLineWinAndTheBetsExperience) {
    ASSERT_TRUE(testsupport::enterMachine(1));
    onlySymbols({{1000, 10}});  // every line five of a kind: 250 each on 25 lines
    game->coins = 0;
    game->betLevel = 2;  // 200 a line
    game->betLineCount = 25;
    game->genSpinResult({});
    EXPECT_EQ(game->winMultiple, 25 * 250);
    EXPECT_EQ(game->winCoins, 25 * 250 * 200);
    EXPECT_EQ(game->lastWinCoins, game->winCoins);
    EXPECT_EQ(game->coins, game->winCoins);
    EXPECT_EQ(game->exp, 200 * 25);
    EXPECT_EQ(game->shownExp, game->exp);
}

TEST_F(GameStateTest, ExperienceSymbolsAddAPercentOfTheTotalBet) {
    ASSERT_TRUE(testsupport::enterMachine(1));
    onlySymbols({{1001, 10}, {1002, 10}});
    config->expSymbolProbs = {0, 0, 1};  // two experience symbols every spin
    config->expSymbolPercents = {{0, 1000}};
    game->betLevel = 1;
    game->betLineCount = 10;
    game->genSpinResult({});
    ASSERT_EQ(game->expCells.size(), 2u);
    // Bet experience 100 x 10 shown first, then 1000 % x 100 x 10 x 2 / 100.
    EXPECT_EQ(game->shownExp, 1000);
    EXPECT_EQ(game->exp, 1000 + 20000);
}

TEST_F(GameStateTest, EnteringAMachineTakesItsStoredFreeSpinsAndBet) {
    game->freespins[1] = SlotFreeSpin(4, 3, 30);
    ASSERT_TRUE(testsupport::enterMachine(1));
    EXPECT_EQ(game->freeSpins, 4);
    EXPECT_EQ(game->totalFreeSpins, 4);
    EXPECT_EQ(game->betLevel, 3);
    EXPECT_EQ(game->betLineCount, 25);
    EXPECT_EQ(game->reelSymbols, std::vector<int>(2 * 3 * 5, 0));
    EXPECT_EQ(game->curSlotConfig, config->getSlotConfig(1));
}

TEST_F(GameStateTest, EnteringAndLeavingMachines) {
    game->coins = 200000;
    game->flameModeStartTime = 77;
    EXPECT_FALSE(game->setCurSlotId(2));  // not unlocked
    EXPECT_EQ(game->curSlotId, -1);
    game->unlockedSlots.insert(42);
    EXPECT_FALSE(game->setCurSlotId(42));  // no such machine
    EXPECT_EQ(game->curSlotConfig, nullptr);
    ASSERT_TRUE(testsupport::enterMachine(3));  // 3 x 3, 10 lines
    EXPECT_EQ(game->betLineCount, 10);
    EXPECT_EQ(game->betLevel, 1);  // budget 200000 / 10 / 10 = 2000, but level 0 allows bet level 1 only
    EXPECT_EQ(game->flameModeStartTime, 0);
    EXPECT_TRUE(game->setCurSlotId(3));  // the same machine
    EXPECT_TRUE(game->setCurSlotId(-1));
    EXPECT_EQ(game->curSlotId, -1);
    EXPECT_EQ(game->prevSlotId, 3);
    // Back on a 25-line machine the ten lines stay ten.
    ASSERT_TRUE(testsupport::enterMachine(1));
    EXPECT_EQ(game->betLineCount, 10);
}

TEST_F(GameStateTest, RandomResultFillsTheGridWithoutSettling) {
    ASSERT_TRUE(testsupport::enterMachine(2));  // 4 x 5
    game->symbolProbGroup = 9;
    game->coins = 5;
    game->genRandomResult();
    EXPECT_EQ(game->reelSymbols.size(), 2u * 4 * 5);
    EXPECT_NE(game->reelSymbols[0], 0);
    EXPECT_EQ(game->symbolProbGroup, 2);
    EXPECT_EQ(game->coins, 5);
    EXPECT_EQ(game->exp, 0);
    game->clearSpinResult();
    EXPECT_EQ(game->reelSymbols, std::vector<int>(2 * 4 * 5, 0));
}

}  // namespace

namespace {

TEST(SaturatingMathTest, StopsAtTheLimits) {
    constexpr int64_t kMax = INT64_MAX;
    constexpr int64_t kMin = INT64_MIN;
    struct Case {
        int64_t a;
        int64_t b;
        int64_t product;
        int64_t sum;
    };
    const Case cases[] = {
        {3, 4, 12, 7},
        {kMax, 2, kMax, kMax},
        {kMin, 2, kMin, kMin + 2},
        {kMax / 2 + 1, -2, kMin, kMax / 2 - 1},
        {-1, kMin, kMax, kMin},
        {kMax, 1, kMax, kMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaturatingMath::mul(c.a, c.b), c.product) << c.a << " * " << c.b;
        EXPECT_EQ(SaturatingMath::add(c.a, c.b), c.sum) << c.a << " + " << c.b;
    }
}

TEST_F(GameStateTest, ServerValuesAtTheirLimitsDoNotOverflowASpin) {
    ASSERT_TRUE(testsupport::enterMachine(2));  // 50 lines
    testsupport::drawOnly(2, {{1000, 1}, {1001, 1}});
    // The largest multiplier the tuning check lets through on 50 lines.
    const int32_t largestPay = INT32_MAX / 100;
    config->setPayTables(
        {{2, {{1000, {{3, largestPay}}}, {1001, {{3, largestPay}}}, {kSymbolWild, {{1, largestPay}}}}}});
    config->expSymbolProbs = {0, 0, 0, 0, 0, 0, 1};
    config->expSymbolPercents = {{0, INT32_MAX}};
    BetConfig::setBetConfigs({INT32_MAX}, {0});
    game->betLevel = 1;
    game->betLineCount = 50;
    game->coins = INT64_MAX - 5;
    game->genSpinResult({});
    EXPECT_LE(game->coins, INT64_MAX);
    EXPECT_GE(game->winCoins, 0);
}

}  // namespace
