/*
 * Checks the configuration lookups: tables keyed by player level, the bet ladder, event dates, pay
 * tables, symbol probabilities, unlock levels, picture paths and bonus games. The fixture empties
 * the level tables, the events and the bet ladder, and each test then writes in the small tables
 * its expectations are worked out from. The machine configs in slotConfigs are not reset, so pay
 * tables, probabilities and unlock levels set by one test stay in the singleton for the next one
 * in the same process. BonusTableTest runs without the fixture and reads the bonus table as the
 * singleton holds it.
 */
#include <gtest/gtest.h>

#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "view/bonus/AerospaceBonusScene.h"
#include "view/bonus/CandyBonusScene.h"
#include "view/bonus/ChristmasBonusScene.h"
#include "view/bonus/EgyptBonusScene.h"
#include "view/bonus/ForestBonusScene.h"
#include "view/bonus/FruitBonusScene.h"
#include "view/bonus/HallowmasBonusScene.h"
#include "view/bonus/JewelBonusScene.h"
#include "view/bonus/MagicBonusScene.h"
#include "view/bonus/PirateBonusScene.h"
#include "view/bonus/SeaBonusScene.h"

namespace {

// ConfigMan is a process-wide singleton; each test starts from empty tuning.
class ConfigManTest : public ::testing::Test {
protected:
    void SetUp() override {
        config = ConfigMan::getInstance();
        config->levelRewardCoins.clear();
        config->levelBonusCoins.clear();
        config->expSymbolPercents.clear();
        config->jackpotPercents.clear();
        config->events.clear();
        // BetConfig keeps its ladder apart from ConfigMan, so it has to be emptied on its own; the
        // empty-ladder checks depend on this.
        BetConfig::setBetConfigs({}, {});
    }
    ConfigMan* config = nullptr;
};

// The table is a plain list whose first entry belongs to level 1, so level 37 reads the 37th
// entry, 37 * 10 = 370.
TEST_F(ConfigManTest, RewardCoinClampsToTheTable) {
    EXPECT_EQ(config->getRewardCoin(3), 0);  // empty table
    for (int i = 1; i <= 100; ++i) config->levelRewardCoins.push_back(i * 10);
    struct Case {
        int level;
        int32_t expected;
    };
    // Levels below 1 pay 0 instead of reading before the list, and 150 gets the last entry, that
    // of level 100.
    const Case cases[] = {{0, 0}, {-5, 0}, {1, 10}, {37, 370}, {100, 1000}, {150, 1000}};
    for (const Case& c : cases) EXPECT_EQ(config->getRewardCoin(c.level), c.expected) << "level " << c.level;
}

// These maps hold only the levels where a value changes. A lookup takes the entry with the
// greatest key not above the level, so a value holds until the next key, and below the first key
// the result is 0.
TEST_F(ConfigManTest, LevelKeyedTablesReadStepValues) {
    config->setBonusLimit({{1, 100}, {10, 500}}, {{1, 60}}, {});
    config->expSymbolPercents = {{5, 20}, {30, 10}};
    struct Case {
        int level;
        int32_t bonusCoin;
        int32_t expPercent;
    };
    // The levels sit on both sides of each step: at 9 the bonus still comes from key 1 (100) while
    // the percentage already comes from key 5 (20); at 10 the bonus moves on to 500.
    const Case cases[] = {{0, 0, 0},     {1, 100, 0},   {4, 100, 0},   {5, 100, 20},  {9, 100, 20},
                          {10, 500, 20}, {30, 500, 10}, {60, 500, 10}, {100, 500, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(config->getBonusCoin(c.level), c.bonusCoin) << "level " << c.level;
        EXPECT_EQ(config->getExpSymbolPercent(c.level), c.expPercent) << "level " << c.level;
    }
    EXPECT_EQ(config->getBonusInterval(50), 60);
    EXPECT_EQ(config->getBonusCollectableInterval(50), 0);  // empty map
    EXPECT_EQ(config->getJackpotPercent(50), 0);
}

// Bet levels count from 1 along the ladder. The first list gives the bet of each level, the second
// the player level it requires.
TEST_F(ConfigManTest, BetLadderLookups) {
    EXPECT_EQ(BetConfig::getMaxBetLevel(10), 1);  // empty table
    EXPECT_EQ(BetConfig::getBetLevelNoMoreThanCoin(100), 0);
    BetConfig::setBetConfigs({100, 200, 500}, {0, 5, 12});
    struct Case {
        int amount;
        int32_t level;
    };
    // 499 covers 100 and 200 but not 500, so the answer is level 2; 99 covers nothing and gives 0,
    // which is no valid bet level.
    const Case byCoin[] = {{99, 0}, {100, 1}, {199, 1}, {200, 2}, {499, 2}, {500, 3}, {10000, 3}};
    for (const Case& c : byCoin) EXPECT_EQ(BetConfig::getBetLevelNoMoreThanCoin(c.amount), c.level) << c.amount;
    // Here the amount is a player level. Unlike the lookup by coins, the result never drops below
    // 1 in these cases: -1 meets no requirement and still gets bet level 1.
    const Case byLevel[] = {{-1, 1}, {0, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 3}, {99, 3}};
    for (const Case& c : byLevel) EXPECT_EQ(BetConfig::getMaxBetLevel(c.amount), c.level) << c.amount;
    EXPECT_EQ(BetConfig::getBet(2), 200);
    EXPECT_EQ(BetConfig::getMaxBetLevelNoLevelLimit(), 3);
    BetConfig::setBetConfigs({100, 200, 500}, {3, 5, 12});
    EXPECT_EQ(BetConfig::getMaxBetLevel(1), 1);  // below every required level
}

// With no events nothing can be new, not even for a player who has seen none; the empty string
// turns true only once an event exists.
TEST_F(ConfigManTest, HasNewEventComparesDatesAsNumbers) {
    EXPECT_FALSE(config->hasNewEvent(""));
    EXPECT_FALSE(config->hasNewEvent("2015-3-1"));
    config->events.push_back(EventConfig{"title", "2015-3-2", "text"});
    struct Case {
        const char* lastSeen;
        bool expected;
    };
    // "2015-03-02" is the same day as "2015-3-2", yet as text it would sort before it and wrongly
    // announce the event. An empty string counts as nothing seen, whereas text that is no date
    // gives false.
    const Case cases[] = {
        {"", true},           {"2015-3-1", true},  {"2015-3-2", false}, {"2015-03-02", false}, {"2015-04-01", false},
        {"2014-12-31", true}, {"2016-1-1", false}, {"garbage", false}};
    for (const Case& c : cases) EXPECT_EQ(config->hasNewEvent(c.lastSeen), c.expected) << c.lastSeen;
}

// The nested maps go from machine to symbol to the number of matching symbols to the pay. Symbols
// 1 to 9 are left out when a table is taken over, even if it names them.
TEST_F(ConfigManTest, SetPayTablesChangesOnlyWildScatterAndOrdinarySymbols) {
    std::map<int32_t, std::map<int32_t, std::map<int32_t, int32_t>>> tables;
    // Each pay equals its symbol id, so a pay table that ends up at the wrong symbol shows in the
    // checks.
    for (int symbol = 1; symbol <= 11; ++symbol) tables[1][symbol] = {{3, symbol}};
    tables[1][1000] = {{3, 7}};
    config->setPayTables(tables);
    const SlotConfig* pirate = config->getSlotConfig(1);
    for (int symbol = 1; symbol <= 9; ++symbol) EXPECT_TRUE(pirate->symbols.at(symbol).payTable.empty()) << symbol;
    EXPECT_EQ(pirate->symbols.at(10).payTable.at(3), 10);
    EXPECT_EQ(pirate->symbols.at(11).payTable.at(3), 11);
    EXPECT_EQ(pirate->symbols.at(1000).payTable.at(3), 7);

    // A symbol the table does not mention keeps its pay table.
    tables[1].erase(1000);
    // A symbol that is mentioned gets its whole pay table replaced, not merged: the earlier entry
    // for 3 is gone and only the one for 2 remains.
    tables[1][10] = {{2, 99}};
    config->setPayTables(tables);
    EXPECT_EQ(pirate->symbols.at(1000).payTable.at(3), 7);
    EXPECT_EQ(pirate->symbols.at(10).payTable.size(), 1u);
    EXPECT_EQ(pirate->symbols.at(10).payTable.at(2), 99);
}

TEST_F(ConfigManTest, SetSymbolProbsGivesEveryMachineOneMapPerGroup) {
    std::vector<std::map<int32_t, std::map<int32_t, uint32_t>>> groups(3);
    for (int g = 0; g < 3; ++g) {
        // Group g carries the value g + 1, so the group at index 2 must read 3; a swapped order
        // would show.
        for (int machine = 1; machine <= 11; ++machine) groups[g][machine] = {{1000, static_cast<uint32_t>(g + 1)}};
    }
    config->setSymbolProbs(groups);
    config->setSymbolProbs(groups);  // replaces, never appends
    for (const auto& [id, slot] : config->slotConfigs) {
        // An assertion that stops the test, because the next line indexes the third group without
        // a bounds check.
        ASSERT_EQ(slot.symbolProbs.size(), 3u) << id;
        EXPECT_EQ(slot.symbolProbs[2].at(1000), 3u);
    }
    config->setSymbolProbs({});
    EXPECT_TRUE(config->getSlotConfig(4)->symbolProbs.empty());
}

TEST_F(ConfigManTest, SetSlotUnlockLevelsLeavesUnnamedMachines) {
    config->setSlotUnlockLevels({{1, 0}, {2, 5}});
    EXPECT_EQ(config->getSlotConfig(2)->unlockLevel, 5);
    config->setSlotUnlockLevels({{1, 3}});
    EXPECT_EQ(config->getSlotConfig(1)->unlockLevel, 3);
    EXPECT_EQ(config->getSlotConfig(2)->unlockLevel, 5);
    // Unlock levels live in the shared machine configs and nothing in the fixture resets them, so
    // the values tried here are not left behind.
    config->setSlotUnlockLevels({{1, 0}, {2, 0}});
}

TEST_F(ConfigManTest, PicturePaths) {
    const SlotConfig* pirate = config->getSlotConfig(1);
    const SlotConfig* forest = config->getSlotConfig(3);
    struct Case {
        std::string got;
        const char* expected;
    };
    // Ids from 1000 map to two-digit files counted from 1: 1005 gives 06. Ids 9, 10 and 11 have
    // named files in the machine's folder, while 3, 6, 7 and 8 come from the shared slots folder
    // with a suffix for the grid, such as 3_5. An id without a picture (0, 12, -3) gives just the
    // folder. Scheme numbers, lines and frames take an index from 0, so 24 names file 25.
    const Case cases[] = {
        {pirate->getSlotRoot(), "img/pirate/"},
        {pirate->getBg(), "img/pirate/bg.jpg"},
        {pirate->getSlotIcon(), "img/ui/lobby/icon_pirate.jpg"},
        {pirate->getSlotSnapshot(), "img/ui/lobby/snapshot_pirate.png"},
        {pirate->getSymbolImage(1005), "img/pirate/06.png"},
        {pirate->getSymbolImage(1003), "img/pirate/04.png"},
        {pirate->getSymbolImage(0), "img/pirate/"},
        {pirate->getSymbolImage(12), "img/pirate/"},
        {pirate->getSymbolImage(-3), "img/pirate/"},
        {pirate->getSymbolImage(9), "img/pirate/bonus.png"},
        {pirate->getSymbolImage(10), "img/pirate/wild.png"},
        {pirate->getSymbolImage(11), "img/pirate/scatter.png"},
        {forest->getSymbolImage(3), "img/ui/slots/symbol_jackpot3_3_3.png"},
        {pirate->getSymbolImage(6), "img/ui/slots/symbol_flame_3_5.png"},
        {pirate->getSymbolImage(7), "img/ui/slots/symbol_jigsaw_3_5.png"},
        {pirate->getSymbolImage(8), "img/ui/slots/symbol_exp_3_5.png"},
        {config->getSlotConfig(2)->getSymbolImage(3), "img/ui/slots/symbol_jackpot3_4_5.png"},
        {pirate->getSymbolAnim(1000, ".plist"), "img/pirate/01_effect.plist"},
        {pirate->getSymbolAnim(4, ".png"), "img/pirate/wild_effect.png"},
        {pirate->getSymbolAnim(11, ".png"), "img/pirate/scatter_effect.png"},
        {pirate->getSymbolAnim(9, ".plist"), "img/pirate/bonus_effect.plist"},
        {config->scheme3x5.getNumberImage(0, true), "img/ui/scheme/3_5/number/01_on.png"},
        {config->scheme3x5.getNumberImage(24, false), "img/ui/scheme/3_5/number/25_off.png"},
        {config->scheme4x5.getLineImage(9), "img/ui/scheme/4_5/line/10.png"},
        {config->scheme3x3.getFrameImage(0), "img/ui/scheme/3_3/frame/01.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(BonusTableTest, EachBonusIdLeadsToItsThemedGame) {
    struct Case {
        int bonusId;
        engine::Layer* (*createScene)();
        const char* sceneFile;
        const char* expectedFile;
    };
    const Case cases[] = {
        {1, &PirateBonusScene::createScene, PirateBonusScene::sceneFile(), "ccb/PirateBonusScene.ccbi"},
        {2, &SeaBonusScene::createScene, SeaBonusScene::sceneFile(), "ccb/SeaBonusLayer.ccbi"},
        {3, &ForestBonusScene::createScene, ForestBonusScene::sceneFile(), "ccb/ForestBonusScene.ccbi"},
        {4, &ChristmasBonusScene::createScene, ChristmasBonusScene::sceneFile(), "ccb/ChristmasBonusScene.ccbi"},
        {5, &EgyptBonusScene::createScene, EgyptBonusScene::sceneFile(), "ccb/EgyptBonusScene.ccbi"},
        {6, &MagicBonusScene::createScene, MagicBonusScene::sceneFile(), "ccb/MagicBonusScene.ccbi"},
        {7, &JewelBonusScene::createScene, JewelBonusScene::sceneFile(), "ccb/JewelBonusScene.ccbi"},
        {8, &AerospaceBonusScene::createScene, AerospaceBonusScene::sceneFile(), "ccb/AerospaceBonusScene.ccbi"},
        {9, &FruitBonusScene::createScene, FruitBonusScene::sceneFile(), "ccb/FruitBonusScene.ccbi"},
        {10, &CandyBonusScene::createScene, CandyBonusScene::sceneFile(), "ccb/CandyBonusScene.ccbi"},
        {11, &HallowmasBonusScene::createScene, HallowmasBonusScene::sceneFile(), "ccb/HallowmasBonusScene.ccbi"},
    };
    ConfigMan* config = ConfigMan::getInstance();
    EXPECT_EQ(config->bonusConfigs.size(), 11u);
    // Creator functions are compared as pointers, so no scene has to be built. The last check ties
    // both tables together: machine n must lead to bonus game n.
    for (const Case& c : cases) {
        const BonusConfig* bonus = config->getBonusConfig(c.bonusId);
        ASSERT_NE(bonus, nullptr) << c.bonusId;
        EXPECT_EQ(bonus->bonusId, c.bonusId);
        EXPECT_EQ(bonus->createScene, c.createScene) << c.bonusId;
        EXPECT_STREQ(c.sceneFile, c.expectedFile);
        EXPECT_EQ(config->getSlotConfig(c.bonusId)->bonusId, c.bonusId);
    }
    // Unknown ids give null from both lookups, so callers have to test the result before using it.
    EXPECT_EQ(config->getBonusConfig(12), nullptr);
    EXPECT_EQ(config->createBonusScene(0), nullptr);
    EXPECT_EQ(config->createBonusScene(99), nullptr);
}

}  // namespace
