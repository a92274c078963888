// The built-in tuning table, checked table by table against the values the
// players are meant to see: counts of entries, sums, and spot values.
#include <gtest/gtest.h>

#include <numeric>

#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/ServerConfig.h"
#include "support/GameFixture.h"

namespace {

// The start value int64_t{0} also sets the type of the running total. With a plain 0 the sum would
// be kept in an int, far too small for the experience total of 328958025000.
template <class T>
int64_t sumOf(const std::vector<T>& values) {
    return std::accumulate(values.begin(), values.end(), int64_t{0});
}

// Adds up the weights of one machine, kept as symbol id to weight; the ids play no part in the
// sum.
int64_t weightSum(const std::map<int32_t, uint32_t>& weights) {
    int64_t sum = 0;
    for (const auto& entry : weights) sum += entry.second;
    return sum;
}

// Gives each test two views of the same tuning: table is the raw record as buildDefaultConfig
// fills it, config is what the game reads after a reset. Most tests check the record;
// AppliedValuesAsTheGameReadsThem checks the lookups.
class BuiltInTuningTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetGameCore();
        LogicMan::buildDefaultConfig(table);
    }
    ServerConfig table;
    // Initialised when the fixture is constructed, so the pointer is taken before SetUp resets the
    // core and is used after it.
    ConfigMan* config = ConfigMan::getInstance();
};

TEST_F(BuiltInTuningTest, LevelTables) {
    // The sizes are asserted, not just expected, because the spot checks below index up to entry
    // 99.
    ASSERT_EQ(table.levelExps.size(), 100u);
    ASSERT_EQ(table.levelRewardCoins.size(), 100u);
    ASSERT_EQ(table.levelBonusCoins.size(), 100u);
    EXPECT_EQ(sumOf(table.levelExps), 328958025000);
    EXPECT_EQ(sumOf(table.levelRewardCoins), 179120000);
    // An entry counts from 0. The spots mostly sit where a value steps up, so a step moved by one
    // entry shows up here even if the sum happened to stay the same.
    struct Spot {
        int entry;
        int64_t exp;
        int32_t reward;
        int32_t bonus;
    };
    const Spot spots[] = {
        {0, 137500, 2500, 5000},
        {1, 137500, 2500, 5000},
        {3, 412500, 5000, 5000},
        {4, 550000, 5000, 5000},
        {5, 1375000, 12500, 6200},
        {7, 1718750, 12500, 6200},
        {8, 4125000, 25000, 12500},
        {11, 8250000, 25000, 12500},
        {12, 14437500, 37500, 18700},
        {13, 16500000, 37500, 18700},
        {16, 49500000, 75000, 37500},
        {19, 99000000, 100000, 50000},
        {21, 151250000, 125000, 62500},
        {22, 247500000, 187500, 93700},
        {24, 288750000, 187500, 93700},
        {27, 412500000, 250000, 125000},
        {28, 618750000, 375000, 187500},
        {34, 825000000, 500000, 250000},
        {39, 1031250000, 625000, 312500},
        {44, 1237500000, 750000, 375000},
        {49, 1443750000, 875000, 437500},
        {50, 1650000000, 1000000, 500000},
        {59, 2062500000, 1250000, 625000},
        {64, 2475000000, 1500000, 750000},
        {69, 3093750000, 1875000, 937500},
        {70, 4125000000, 2500000, 1250000},
        {79, 5156250000, 3125000, 1562500},
        {84, 6187500000, 3750000, 1875000},
        {89, 8250000000, 5000000, 2500000},
        {90, 13750000000, 6250000, 3125000},
        {99, 13750000000, 6250000, 3125000},
    };
    for (const Spot& s : spots) {
        EXPECT_EQ(table.levelExps[s.entry], s.exp) << s.entry;
        EXPECT_EQ(table.levelRewardCoins[s.entry], s.reward) << s.entry;
        EXPECT_EQ(table.levelBonusCoins.at(s.entry), s.bonus) << s.entry;
    }
    // Every bonus is half the reward of the same number, cut to a multiple of 100, at least 5000.
    for (int entry = 0; entry < 100; ++entry) {
        // The integer divisions do the cutting: 37500 / 2 is 18750, / 100 is 187, * 100 is 18700.
        // For a reward of 2500 the same steps give 1200, which the lower limit raises to 5000.
        const int32_t rule = std::max(5000, table.levelRewardCoins[entry] / 2 / 100 * 100);
        EXPECT_EQ(table.levelBonusCoins.at(entry), rule) << entry;
    }
    // One entry under key 0 is the whole table; the lookups return its value for high levels too,
    // as AppliedValuesAsTheGameReadsThem shows for level 500.
    EXPECT_EQ(table.levelBonusInterval, (std::map<int32_t, int32_t>{{0, 7200}}));
    EXPECT_EQ(table.levelBonusCollectableInterval, (std::map<int32_t, int32_t>{{0, 300}}));
}

TEST_F(BuiltInTuningTest, BetLadderAndUnlockLevels) {
    // The two lists run in parallel, 25 entries each: the bet at a place needs the level at the
    // same place, so 500 needs level 5 and 250000 needs level 90. Adding a bet means adding a
    // level at the same position.
    const std::vector<int32_t> bets = {100,   200,   500,    1000,   1500,   2000,   3000,  4000,  5000,
                                       7500,  10000, 15000,  20000,  25000,  30000,  35000, 40000, 50000,
                                       60000, 75000, 100000, 125000, 150000, 200000, 250000};
    const std::vector<int32_t> required = {0,  2,  5,  8,  12, 14, 16, 18, 20, 22, 25, 28, 31,
                                           35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};
    EXPECT_EQ(table.betLevels, bets);
    EXPECT_EQ(table.betLevelRequiredLevels, required);
    EXPECT_EQ(table.slotUnlockLevels,
              (std::map<int32_t, int32_t>{
                  {1, 0}, {2, 5}, {3, 10}, {4, 20}, {5, 30}, {6, 40}, {7, 50}, {8, 60}, {9, 70}, {10, 80}, {11, 90}}));
}

TEST_F(BuiltInTuningTest, PayTablesInThreeFamilies) {
    ASSERT_EQ(table.slotPayTables.size(), 11u);
    // Maps the number of matching symbols to the pay. The same table is expected of machines 3, 5,
    // 8 and 11, whose ordinary symbols checked here pay for three only.
    const std::map<int32_t, int32_t> scatter = {{3, 5}, {4, 10}, {5, 15}};
    struct Family {
        std::vector<int> machines;
        // The ordinary symbols plus bonus, wild and scatter: 1000 to 1006 are 7, and 7 + 3 = 10.
        // Likewise 1000 to 1009 give 13, and 1000 to 1005 give 9.
        size_t symbols;
        std::map<int32_t, int32_t> first;  // symbol 1000
        std::map<int32_t, int32_t> last;   // the family's last ordinary symbol
        int lastId;
    };
    const Family families[] = {
        {{1, 4, 7, 9}, 10, {{3, 25}, {4, 50}, {5, 250}}, {{3, 5}, {4, 10}, {5, 30}}, 1006},
        {{2, 6, 10}, 13, {{3, 25}, {4, 100}, {5, 300}}, {{3, 5}, {4, 10}, {5, 30}}, 1009},
        {{3, 5, 8, 11}, 9, {{3, 80}}, {{3, 6}}, 1005},
    };
    for (const Family& f : families) {
        for (int machine : f.machines) {
            const auto& pays = table.slotPayTables.at(machine);
            EXPECT_EQ(pays.size(), f.symbols) << machine;
            // Bonus and wild must be present with an empty table: at() throws for a missing id, so
            // leaving the entry out is not the same as paying nothing.
            EXPECT_TRUE(pays.at(kSymbolBonus).empty()) << machine;
            EXPECT_TRUE(pays.at(kSymbolWild).empty()) << machine;
            EXPECT_EQ(pays.at(kSymbolScatter), scatter) << machine;
            EXPECT_EQ(pays.at(1000), f.first) << machine;
            EXPECT_EQ(pays.at(f.lastId), f.last) << machine;
            // Comparing whole tables with the family's first machine lets the spot values below
            // stand for the entire family, whichever machine they name.
            EXPECT_EQ(pays, table.slotPayTables.at(f.machines.front())) << machine;
        }
    }
    // Spot values inside the families.
    EXPECT_EQ(table.slotPayTables.at(1).at(1002), (std::map<int32_t, int32_t>{{3, 15}, {4, 35}, {5, 150}}));
    EXPECT_EQ(table.slotPayTables.at(6).at(1004), (std::map<int32_t, int32_t>{{3, 15}, {4, 50}, {5, 100}}));
    EXPECT_EQ(table.slotPayTables.at(10).at(1007), (std::map<int32_t, int32_t>{{3, 5}, {4, 15}, {5, 50}}));
    EXPECT_EQ(table.slotPayTables.at(11).at(1004), (std::map<int32_t, int32_t>{{3, 8}}));
}

TEST_F(BuiltInTuningTest, WeightsInFourFamiliesWithTheSameTotalInEveryGroup) {
    ASSERT_EQ(table.slotSymbolProbs.size(), 3u);
    // These pairs are the low and high bounds that ConfigMan later exposes as low and high. There
    // is one pair for each of the three weight groups.
    EXPECT_EQ(table.symbolProbGroups,
              (std::vector<std::pair<int64_t, int64_t>>{{0, 0}, {500000, 10000000}, {2000000, 20000000}}));
    struct Total {
        std::vector<int> machines;
        int64_t sum;
        size_t symbols;
    };
    // Three totals cover four families, because machines 4 and 7 reach the same 183500 as 1 and 9
    // with weights spread differently.
    const Total totals[] = {{{1, 4, 7, 9}, 183500, 10}, {{2, 6, 10}, 262500, 13}, {{3, 5, 8, 11}, 158100, 9}};
    for (const Total& t : totals) {
        for (int machine : t.machines) {
            for (int group = 0; group < 3; ++group) {
                const auto& weights = table.slotSymbolProbs[group].at(machine);
                // An equal total in every group means a weight stands for the same share in each
                // of them. On machine 1, symbol 10 has 10200 of 183500, about 5.6%, in group 0 and
                // 8000, about 4.4%, in group 2.
                EXPECT_EQ(weightSum(weights), t.sum) << machine << " group " << group;
                EXPECT_EQ(weights.size(), t.symbols) << machine;
            }
        }
    }
    struct Spot {
        int machine;
        int symbol;
        uint32_t groups[3];
    };
    // Symbol 10 loses weight from group to group and the last ordinary symbol gains it. Machine 1
    // drops from 10200 to 8000 while symbol 1006 of machine 9 climbs from 45200 to 47400, 2200 in
    // both cases. The other symbols listed stay level, so changing one weight calls for a matching
    // change elsewhere.
    const Spot spots[] = {
        {1, 10, {10200, 9300, 8000}},     {9, 1006, {45200, 46100, 47400}},  {1, 9, {8100, 8100, 8100}},
        {2, 10, {12500, 11700, 10400}},   {6, 1009, {56200, 57000, 58300}},  {10, 1008, {41000, 41000, 41000}},
        {3, 10, {11900, 10500, 8700}},    {11, 1005, {50100, 51500, 53300}}, {5, 9, {18000, 18000, 18000}},
        {4, 10, {8300, 7500, 6400}},      {7, 1006, {50100, 50900, 52000}},  {7, 1001, {14000, 14000, 14000}},
        {9, 1001, {15000, 15000, 15000}}, {8, 11, {9100, 9100, 9100}},       {2, 1002, {13000, 13000, 13000}},
    };
    for (const Spot& s : spots) {
        for (int group = 0; group < 3; ++group) {
            EXPECT_EQ(table.slotSymbolProbs[group].at(s.machine).at(s.symbol), s.groups[group])
                << s.machine << "/" << s.symbol << " group " << group;
        }
    }
    // Machine 7 pays like machine 1 but draws like machine 4.
    EXPECT_EQ(table.slotPayTables.at(7), table.slotPayTables.at(1));
    EXPECT_EQ(table.slotSymbolProbs[1].at(7), table.slotSymbolProbs[1].at(4));
    // Guards the check above it: without this line, the two families could become identical and
    // the test would still pass.
    EXPECT_NE(table.slotSymbolProbs[1].at(7), table.slotSymbolProbs[1].at(1));
}

TEST_F(BuiltInTuningTest, BonusGameTables) {
    // Match-two and roulette share these weights and the ranges below. The first weight of a level
    // shrinks from half of the total (50000 of 100000) to a third (35000 of 105000) and then to
    // nothing.
    const std::vector<std::vector<uint32_t>> levels = {
        {50000, 10000, 10000, 10000, 10000, 10000},
        {35000, 10000, 10000, 10000, 10000, 10000, 10000, 10000},
        {0, 10000, 10000, 10000, 10000, 10000, 5000, 5000, 5000},
    };
    const std::vector<std::pair<int32_t, int32_t>> ranges = {{3, 7}, {5, 11}, {8, 15}};
    EXPECT_EQ(table.matchTwoBonusGameProbs, levels);
    EXPECT_EQ(table.matchTwoBonusGamePayouts, ranges);
    EXPECT_EQ(table.rouletteBonusGameProbs, levels);
    EXPECT_EQ(table.rouletteBonusGamePayouts, ranges);
    // The tables already equal the lists above, so this sum guards the lists themselves: a number
    // mistyped in both places would show up here.
    EXPECT_EQ(sumOf(table.matchTwoBonusGameProbs[0]) + sumOf(table.matchTwoBonusGameProbs[1]) +
                  sumOf(table.matchTwoBonusGameProbs[2]),
              100000 + 105000 + 65000);
    EXPECT_EQ(table.chooseBonusGameProbs.size(), 10u);
    EXPECT_EQ(sumOf(table.chooseBonusGameProbs), 80000);
    // Ten payouts for ten weights, matched by position. A change to the length of one list needs
    // the same change in the other.
    EXPECT_EQ(table.chooseBonusGamePayouts, (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 13, 15}));
    EXPECT_EQ(table.hiloBonusGameProbs.size(), 12u);
    EXPECT_EQ(sumOf(table.hiloBonusGameProbs), 84000);
    EXPECT_EQ(table.hiloBonusGameProbs[6], 8000u);
    EXPECT_EQ(table.hiloBonusGamePayouts, (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15}));
    EXPECT_EQ(table.riskTakeBonusGameProbs, (std::vector<uint32_t>{130000, 65000, 50000, 15000, 6000}));
    EXPECT_EQ(table.riskTakeBonusGamePayouts,
              (std::vector<std::pair<int32_t, int32_t>>{{3, 8}, {5, 10}, {6, 11}, {8, 12}, {10, 15}}));
    EXPECT_EQ(table.riskTakeBonusGameTryTimes, 3);
    ASSERT_EQ(table.multiRowBonusGameProbs.size(), 5u);
    // Sums by row rather than one total, because a row is drawn from by itself and needs some
    // weight of its own.
    const int64_t rowSums[] = {5000, 4000, 5000, 6000, 6000};
    for (size_t row = 0; row < 5; ++row) {
        EXPECT_EQ(table.multiRowBonusGameProbs[row].size(), 5u);
        EXPECT_EQ(sumOf(table.multiRowBonusGameProbs[row]), rowSums[row]) << row;
    }
    // The last place of row 1 holds a -1 in the payouts below, and its weight is 0.
    EXPECT_EQ(table.multiRowBonusGameProbs[1][4], 0u);
    // The -1 marks the bomb and is the lowest value accepted from the server; -2 makes the whole
    // table fall back. The first row has none, the last two rows have two each.
    EXPECT_EQ(table.multiRowBonusGamePayouts, (std::vector<std::vector<int32_t>>{{100, 120, 140, 160, 180},
                                                                                 {140, 160, 180, 200, -1},
                                                                                 {150, 200, 250, 300, -1},
                                                                                 {200, 300, 400, -1, -1},
                                                                                 {300, 400, 500, -1, -1}}));
}

TEST_F(BuiltInTuningTest, FeatureValues) {
    EXPECT_EQ(table.rateRewardCoins, 0);
    EXPECT_EQ(table.dailyFirstShareRewardCoins, 20000);
    // The three weights add up to 1000, so 550 is 55%, 400 is 40% and 50 is 5%.
    EXPECT_EQ(table.expSymbolProbs, (std::vector<uint32_t>{550, 400, 50}));
    EXPECT_EQ(table.expSymbolPercents, (std::map<int32_t, int32_t>{{0, 1000}}));
    EXPECT_EQ(table.jackpotDuration, 86400);
    EXPECT_EQ(table.jackpotPercents, (std::map<int32_t, int32_t>{{0, 2}}));
    EXPECT_EQ(table.jackpotSymbolProb, 50);
    EXPECT_EQ(table.jackpotWinProbs, (std::map<int32_t, int32_t>{{100, 0}}));
    EXPECT_EQ(table.jigsawRequiredSpins, 200);
    ASSERT_EQ(table.jigsawBonusGamePayouts.size(), 36u);
    ASSERT_EQ(table.jigsawBonusGameProbs.size(), 36u);
    EXPECT_EQ(sumOf(table.jigsawBonusGamePayouts), 367);
    // The first 22 pieces weigh 300 and the other 14 weigh 100, 8000 in all. The spot checks at 21
    // and 22 pin the place where the weight drops.
    EXPECT_EQ(sumOf(table.jigsawBonusGameProbs), 22 * 300 + 14 * 100);
    EXPECT_EQ(table.jigsawBonusGamePayouts[2], 1);
    EXPECT_EQ(table.jigsawBonusGamePayouts[3], 2);
    EXPECT_EQ(table.jigsawBonusGamePayouts[19], 9);
    EXPECT_EQ(table.jigsawBonusGamePayouts[35], 25);
    EXPECT_EQ(table.jigsawBonusGameProbs[21], 300);
    EXPECT_EQ(table.jigsawBonusGameProbs[22], 100);
    EXPECT_EQ(table.flameSymbolProb, 50);
    EXPECT_EQ(table.flameDuration, 1200);
    EXPECT_EQ(table.flameLength, 25);
    EXPECT_EQ(table.flameTime, 30);
    EXPECT_EQ(table.dailyBonusTypes, (std::vector<int32_t>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(table.dailyBonusPercents, (std::vector<int32_t>{20, 40, 80, 2, 4, 6, 8, 100}));
    // The built-in table brings no events, tasks, discounts or notifications, so these lists must
    // stay empty here.
    EXPECT_TRUE(table.events.empty());
    EXPECT_TRUE(table.tasks.empty());
    EXPECT_TRUE(table.discountPercents.empty());
    EXPECT_TRUE(table.notifications.empty());
    EXPECT_EQ(table.purchaseProtectProbTimes, 0);
    EXPECT_EQ(table.purchaseProtectProbGroup, 0);
}

TEST_F(BuiltInTuningTest, AppliedValuesAsTheGameReadsThem) {
    struct Reward {
        int level;
        int32_t coins;
    };
    // The two ends matter most: level 0 earns nothing, and level 150, beyond the 100 entries, gets
    // the same as level 100.
    for (const Reward& r : {Reward{1, 2500}, Reward{2, 2500}, Reward{3, 5000}, Reward{100, 6250000},
                            Reward{150, 6250000}, Reward{0, 0}}) {
        EXPECT_EQ(config->getRewardCoin(r.level), r.coins) << r.level;
    }
    // Bet numbers count from 1 while the list counts from 0, so bet 25 is the entry at index 24.
    EXPECT_EQ(BetConfig::getBet(1), 100);
    EXPECT_EQ(BetConfig::getBet(25), 250000);
    // The result is a bet number, not an amount: a new player at level 0 may use bet 1, which is
    // 100 coins.
    EXPECT_EQ(BetConfig::getMaxBetLevel(0), 1);
    EXPECT_EQ(BetConfig::getMaxBetLevel(90), 25);
    // Entry 34 of the bonus table is 250000, so 312500 for 35 shows that this lookup does not
    // shift the level down by one.
    EXPECT_EQ(config->getBonusCoin(35), 312500);
    for (int level : {0, 1, 49, 99, 500}) {
        EXPECT_EQ(config->getExpSymbolPercent(level), 1000) << level;
        EXPECT_EQ(config->getJackpotPercent(level), 2) << level;
        EXPECT_EQ(config->getBonusInterval(level), 7200) << level;
        EXPECT_EQ(config->getBonusCollectableInterval(level), 300) << level;
    }
    ASSERT_EQ(config->symbolProbGroups.size(), 3u);
    EXPECT_EQ(config->symbolProbGroups[1].low, 500000);
    EXPECT_EQ(config->symbolProbGroups[2].high, 20000000);
    // Machine 7 takes its pays from one family and its weights from another, so it would expose a
    // mix-up when the two are joined into one slot config.
    EXPECT_EQ(config->getSlotConfig(7)->symbols.at(1000).payTable,
              (std::map<int32_t, int32_t>{{3, 25}, {4, 50}, {5, 250}}));
    EXPECT_EQ(config->getSlotConfig(7)->symbolProbs[0].at(1000), 13000u);
    EXPECT_EQ(config->getSlotConfig(11)->unlockLevel, 90);
}

TEST_F(BuiltInTuningTest, TheJackpotCannotBeCompletedOnTheBuiltInTable) {
    Game* game = Game::getInstance();
    const SlotConfig* slot = config->getSlotConfig(1);
    // The spin counts surround 100, the single key of jackpotWinProbs: 100 and 101 lie on either
    // side of that limit, 1 and 100000 far from it.
    for (int64_t spins : {int64_t{1}, int64_t{100}, int64_t{101}, int64_t{100000}}) {
        // 30 is binary 11110: the bits of letters 2 to 5 are set and the lowest bit, letter 1, is
        // clear.
        game->jackpotFlag = 30;  // letter 1 missing
        game->spinsSinceFirstJackpotSymbol = spins;
        uint32_t weights[5];
        // The array starts uninitialised, so the call must succeed before a weight is read. A
        // weight of 0 for the missing letter means it cannot be drawn, and the set stays
        // incomplete.
        ASSERT_TRUE(slot->jackpotLetterWeights(weights));
        EXPECT_EQ(weights[0], 0u) << spins;
    }
}

}  // namespace
