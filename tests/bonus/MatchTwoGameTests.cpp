// The match-two plan played level by level over many seeds and edge tables.
#include <gtest/gtest.h>

#include <map>

#include "kzq/core/Random.h"
#include "support/GameFixture.h"
#include "view/bonus/logic/MatchTwoGame.h"

namespace {

constexpr int64_t kTotalBet = 2500;

class MatchTwoGameTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::resetGameCore(); }
};

// Plays every level of a game, tapping the tiles in index order, and checks
// each level: every value twice, the first value seen twice is the drawn one,
// completed on tap f + e + 1 and never on two taps in a row. Returns the
// levels played.
int playToTheEnd(MatchTwoGame& game, const MatchTwoGame::Tables& tables) {
    int played = 0;
    while (game.startLevel()) {
        ++played;
        const int level = game.level();
        const size_t pairs = tables.weights[static_cast<size_t>(level)].size();
        const std::vector<int>& values = game.levelValues()[static_cast<size_t>(level)];
        EXPECT_EQ(values.size(), 2 * pairs);
        std::map<int, int> counts;
        for (const int v : values) ++counts[v];
        EXPECT_EQ(counts.size(), pairs);
        for (const auto& entry : counts) EXPECT_EQ(entry.second, 2) << "value " << entry.first;

        const auto [f, second] = game.matchTaps()[static_cast<size_t>(level)];
        std::map<int, int> seenAt;
        int tap = 0;
        while (!game.matched()) {
            const int value = game.tapObj(100 + tap);
            EXPECT_GE(value, 0);
            const auto before = seenAt.find(value);
            // Nothing repeats before the drawn pair completes.
            EXPECT_TRUE(before == seenAt.end() || tap == second) << "tap " << tap;
            seenAt[value] = tap;
            ++tap;
        }
        EXPECT_EQ(tap, second + 1);
        EXPECT_GE(second - f, 2);
        EXPECT_LE(tap, static_cast<int>(pairs) + 1);
        EXPECT_EQ(game.firstMatchIndex(), 100 + f);
        EXPECT_EQ(game.secondMatchIndex(), 100 + second);
        EXPECT_EQ(game.tapObj(0), -1);  // a matched level takes no more taps
        if (game.paid()) break;
        EXPECT_EQ(game.lastValue(), 0);
    }
    return played;
}

TEST_F(MatchTwoGameTest, EveryLevelCompletesItsDrawnPair) {
    struct Case {
        const char* name;
        MatchTwoGame::Tables tables;
    };
    const Case cases[] = {
        {"built-in", MatchTwoGame::currentTables()},
        // The last level's zero pair can be drawn by these weights: never.
        {"zero pair on the last level", {{{1, 1}, {5, 1, 1}, {100000, 1, 1, 1}}, {{2, 2}, {3, 5}, {8, 11}}}},
        {"one level that allows the zero pair", {{{100000, 1}}, {{4, 4}}}},
        {"the most pairs the tiles hold", {{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, {{1, 10}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<int, int> endLevels;
        for (int seed = 1; seed <= 2000; ++seed) {
            kzq::Random::seed(static_cast<uint64_t>(seed));
            MatchTwoGame game(c.tables, kTotalBet);
            const int played = playToTheEnd(game, c.tables);
            ASSERT_EQ(played, game.levelCount());
            ASSERT_TRUE(game.paid()) << "seed " << seed;
            const auto range = game.range(game.level());
            ASSERT_GE(game.lastValue(), range.first);
            ASSERT_LE(game.lastValue(), range.second);
            ASSERT_EQ(game.win(), kTotalBet * game.lastValue());
            ++endLevels[game.level()];
        }
        if (std::string(c.name) == "built-in") {
            // Half the games go on from the first level, a third of those from the second.
            EXPECT_NEAR(endLevels[0] / 2000.0, 0.5, 0.04);
            EXPECT_NEAR(endLevels[1] / 2000.0, 0.5 * 2 / 3, 0.04);
            EXPECT_NEAR(endLevels[2] / 2000.0, 0.5 / 3, 0.04);
        }
    }
}

// Values follow integer division: min 3, max 8 with five pairs step by 1 and
// pay 3 to 6 (never 8); two pairs hold the zero pair and min, shown on the
// first and third taps; a value of 5 on a total bet of 2500 pays 12500.
TEST_F(MatchTwoGameTest, ValuesAndTapsOfSmallLevels) {
    kzq::Random::seed(5);
    MatchTwoGame five({{{0, 1, 1, 1, 1}}, {{3, 8}}}, kTotalBet);
    ASSERT_TRUE(five.startLevel());
    std::vector<int> values = five.levelValues()[0];
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{0, 0, 3, 3, 4, 4, 5, 5, 6, 6}));
    EXPECT_EQ(five.worth(5), 12500);

    for (int seed = 1; seed <= 50; ++seed) {
        kzq::Random::seed(static_cast<uint64_t>(seed));
        MatchTwoGame two({{{0, 1}}, {{7, 9}}}, kTotalBet);
        ASSERT_TRUE(two.startLevel());
        EXPECT_EQ(two.matchTaps()[0], std::make_pair(0, 2));
        EXPECT_EQ(two.tapObj(0), 7);
        EXPECT_EQ(two.tapObj(1), 0);  // one zero tile alone does not end the level
        EXPECT_FALSE(two.matched());
        EXPECT_EQ(two.tapObj(2), 7);
        EXPECT_TRUE(two.paid());
        EXPECT_EQ(two.win(), 7 * kTotalBet);
    }
}

// A first level that pays builds no other level; levels the board cannot
// hold are never built; a table with no level that fits gives a game that
// pays nothing and has nothing to play.
TEST_F(MatchTwoGameTest, OnlyLevelsThatCanBePlayedAreBuilt) {
    kzq::Random::seed(9);
    MatchTwoGame firstPays({{{0, 1}, {1, 1}, {1, 1}}, {{1, 1}, {2, 2}, {3, 3}}}, kTotalBet);
    EXPECT_EQ(firstPays.levelCount(), 1);

    struct Case {
        MatchTwoGame::Tables tables;
        int buildable;
    };
    const Case cases[] = {
        {{{{1, 1}, {1, 1}, {1, 1}, {1, 1}}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}}, 3},  // three levels of tiles
        {{{{1, 1}, {1}}, {{1, 1}, {2, 2}}}, 1},                                     // one weight cannot pair
        {{{{1, 1}, {1, 1}}, {{1, 1}}}, 1},                                          // a range per level
        {{{std::vector<uint32_t>(12, 1)}, {{1, 12}}}, 0},                           // 12 pairs need 13 tiles
        {{{}, {}}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(MatchTwoGame::buildableLevels(c.tables), c.buildable);

    MatchTwoGame none({{{1}}, {{1, 1}}}, kTotalBet);
    EXPECT_EQ(none.levelCount(), 0);
    EXPECT_FALSE(none.startLevel());
    EXPECT_EQ(none.tapObj(0), -1);
    EXPECT_EQ(none.win(), 0);
}

}  // namespace
