// The built-in tuning table: what the game plays on before, and without, the
// logic server. Coin amounts are hundredths of a coin.
#include <iterator>

#include "logic/LogicMan.h"
#include "logic/ServerConfig.h"

namespace {

// One row of the level tables: entries first to last share the values.
struct LevelRow {
    int first;
    int last;
    int64_t exp;     // "levelExps"
    int32_t reward;  // "levelRewardCoins"
    int32_t bonus;   // "levelBonusCoins": half the reward, cut to a multiple of 100, at least 5000
};

constexpr LevelRow kLevelRows[] = {
    {0, 1, 137500, 2500, 5000},
    {2, 3, 412500, 5000, 5000},
    {4, 4, 550000, 5000, 5000},
    {5, 5, 1375000, 12500, 6200},
    {6, 7, 1718750, 12500, 6200},
    {8, 8, 4125000, 25000, 12500},
    {9, 9, 5500000, 25000, 12500},
    {10, 10, 6875000, 25000, 12500},
    {11, 11, 8250000, 25000, 12500},
    {12, 12, 14437500, 37500, 18700},
    {13, 13, 16500000, 37500, 18700},
    {14, 14, 24750000, 50000, 25000},
    {15, 15, 27500000, 50000, 25000},
    {16, 16, 49500000, 75000, 37500},
    {17, 17, 57750000, 75000, 37500},
    {18, 18, 88000000, 100000, 50000},
    {19, 19, 99000000, 100000, 50000},
    {20, 20, 137500000, 125000, 62500},
    {21, 21, 151250000, 125000, 62500},
    {22, 22, 247500000, 187500, 93700},
    {23, 23, 268125000, 187500, 93700},
    {24, 24, 288750000, 187500, 93700},
    {25, 27, 412500000, 250000, 125000},
    {28, 30, 618750000, 375000, 187500},
    {31, 34, 825000000, 500000, 250000},
    {35, 39, 1031250000, 625000, 312500},
    {40, 44, 1237500000, 750000, 375000},
    {45, 49, 1443750000, 875000, 437500},
    {50, 54, 1650000000, 1000000, 500000},
    {55, 59, 2062500000, 1250000, 625000},
    {60, 64, 2475000000, 1500000, 750000},
    {65, 69, 3093750000, 1875000, 937500},
    {70, 74, 4125000000, 2500000, 1250000},
    {75, 79, 5156250000, 3125000, 1562500},
    {80, 84, 6187500000, 3750000, 1875000},
    {85, 89, 8250000000, 5000000, 2500000},
    {90, 99, 13750000000, 6250000, 3125000},
};

// Bet per line of bet levels 1 to 25 and the player level that unlocks each.
constexpr int32_t kBetLevels[] = {100,   200,   500,    1000,   1500,   2000,   3000,  4000,  5000,
                                  7500,  10000, 15000,  20000,  25000,  30000,  35000, 40000, 50000,
                                  60000, 75000, 100000, 125000, 150000, 200000, 250000};
constexpr int32_t kBetLevelRequiredLevels[] = {0,  2,  5,  8,  12, 14, 16, 18, 20, 22, 25, 28, 31,
                                               35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};

// Machine id -> the player level that unlocks it.
constexpr int32_t kSlotUnlockLevels[][2] = {{1, 0},  {2, 5},  {3, 10}, {4, 20},  {5, 30}, {6, 40},
                                            {7, 50}, {8, 60}, {9, 70}, {10, 80}, {11, 90}};

constexpr int32_t kJigsawBonusGamePayouts[] = {1, 1, 1,  2,  2,  2,  3,  3,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8,
                                               8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
constexpr int32_t kJigsawBonusGameProbs[] = {300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300,
                                             300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 100, 100,
                                             100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};

using PayTable = std::map<int32_t, std::map<int32_t, int32_t>>;

// The three pay-table families; 9 (bonus) and 10 (wild) are present with empty tables.
PayTable payFamily1() {
    return {{9, {}},
            {10, {}},
            {11, {{3, 5}, {4, 10}, {5, 15}}},
            {1000, {{3, 25}, {4, 50}, {5, 250}}},
            {1001, {{3, 20}, {4, 50}, {5, 200}}},
            {1002, {{3, 15}, {4, 35}, {5, 150}}},
            {1003, {{3, 10}, {4, 25}, {5, 100}}},
            {1004, {{3, 5}, {4, 15}, {5, 50}}},
            {1005, {{3, 5}, {4, 10}, {5, 40}}},
            {1006, {{3, 5}, {4, 10}, {5, 30}}}};
}

PayTable payFamily2() {
    return {{9, {}},
            {10, {}},
            {11, {{3, 5}, {4, 10}, {5, 15}}},
            {1000, {{3, 25}, {4, 100}, {5, 300}}},
            {1001, {{3, 20}, {4, 50}, {5, 200}}},
            {1002, {{3, 15}, {4, 50}, {5, 150}}},
            {1003, {{3, 15}, {4, 50}, {5, 100}}},
            {1004, {{3, 15}, {4, 50}, {5, 100}}},
            {1005, {{3, 10}, {4, 30}, {5, 75}}},
            {1006, {{3, 5}, {4, 20}, {5, 50}}},
            {1007, {{3, 5}, {4, 15}, {5, 50}}},
            {1008, {{3, 5}, {4, 10}, {5, 40}}},
            {1009, {{3, 5}, {4, 10}, {5, 30}}}};
}

PayTable payFamily3() {
    return {{9, {}},           {10, {}},          {11, {{3, 5}, {4, 10}, {5, 15}}},
            {1000, {{3, 80}}}, {1001, {{3, 20}}}, {1002, {{3, 15}}},
            {1003, {{3, 10}}}, {1004, {{3, 8}}},  {1005, {{3, 6}}}};
}

// Weights of a symbol in groups 0, 1 and 2.
struct Weight {
    int32_t symbol;
    uint32_t group[3];
};

// The four weight families. Only the wild and the last ordinary symbol change
// from group to group, by equal and opposite amounts.
constexpr Weight kWeights1[] = {
    {9, {8100, 8100, 8100}},       {10, {10200, 9300, 8000}},     {11, {6000, 6000, 6000}},
    {1000, {15000, 15000, 15000}}, {1001, {15000, 15000, 15000}}, {1002, {15000, 15000, 15000}},
    {1003, {16000, 16000, 16000}}, {1004, {24000, 24000, 24000}}, {1005, {29000, 29000, 29000}},
    {1006, {45200, 46100, 47400}},
};
constexpr Weight kWeights2[] = {
    {9, {9500, 9500, 9500}},       {10, {12500, 11700, 10400}},   {11, {6300, 6300, 6300}},
    {1000, {10000, 10000, 10000}}, {1001, {10000, 10000, 10000}}, {1002, {13000, 13000, 13000}},
    {1003, {16000, 16000, 16000}}, {1004, {16000, 16000, 16000}}, {1005, {22000, 22000, 22000}},
    {1006, {24000, 24000, 24000}}, {1007, {26000, 26000, 26000}}, {1008, {41000, 41000, 41000}},
    {1009, {56200, 57000, 58300}},
};
constexpr Weight kWeights3[] = {
    {9, {18000, 18000, 18000}},    {10, {11900, 10500, 8700}},    {11, {9100, 9100, 9100}},
    {1000, {6000, 6000, 6000}},    {1001, {6000, 6000, 6000}},    {1002, {10000, 10000, 10000}},
    {1003, {20000, 20000, 20000}}, {1004, {27000, 27000, 27000}}, {1005, {50100, 51500, 53300}},
};
constexpr Weight kWeights4[] = {
    {9, {8100, 8100, 8100}},       {10, {8300, 7500, 6400}},      {11, {6000, 6000, 6000}},
    {1000, {13000, 13000, 13000}}, {1001, {14000, 14000, 14000}}, {1002, {15000, 15000, 15000}},
    {1003, {16000, 16000, 16000}}, {1004, {24000, 24000, 24000}}, {1005, {29000, 29000, 29000}},
    {1006, {50100, 50900, 52000}},
};

constexpr int kGroups = 3;

template <size_t N>
std::map<int32_t, uint32_t> weightsOf(const Weight (&family)[N], int group) {
    std::map<int32_t, uint32_t> weights;
    for (const Weight& w : family) weights[w.symbol] = w.group[group];
    return weights;
}

void fillLevels(ServerConfig& config) {
    for (const LevelRow& row : kLevelRows) {
        for (int entry = row.first; entry <= row.last; ++entry) {
            config.levelExps.push_back(row.exp);
            config.levelRewardCoins.push_back(row.reward);
            config.levelBonusCoins[entry] = row.bonus;
        }
    }
    config.levelBonusInterval = {{0, 7200}};
    config.levelBonusCollectableInterval = {{0, 300}};
}

void fillMachines(ServerConfig& config) {
    // Each machine owns a copy of its family's table; the weight families
    // differ from the pay-table families for machines 4, 7 and 9.
    const PayTable pays[] = {payFamily1(), payFamily2(), payFamily3()};
    const int payFamilyOf[] = {0, 0, 1, 2, 0, 2, 1, 0, 2, 0, 1, 2};  // by machine id 1 to 11
    for (int machine = 1; machine <= 11; ++machine) config.slotPayTables[machine] = pays[payFamilyOf[machine]];
    const int weightFamilyOf[] = {0, 1, 2, 3, 4, 3, 2, 4, 3, 1, 2, 3};  // by machine id 1 to 11
    for (int group = 0; group < kGroups; ++group) {
        const std::map<int32_t, uint32_t> families[] = {weightsOf(kWeights1, group), weightsOf(kWeights2, group),
                                                        weightsOf(kWeights3, group), weightsOf(kWeights4, group)};
        SlotSymbolProbs probs;
        for (int machine = 1; machine <= 11; ++machine) probs[machine] = families[weightFamilyOf[machine] - 1];
        config.slotSymbolProbs.push_back(probs);
    }
    config.symbolProbGroups = {{0, 0}, {500000, 10000000}, {2000000, 20000000}};
    for (const auto& unlock : kSlotUnlockLevels) config.slotUnlockLevels[unlock[0]] = unlock[1];
}

void fillBonusGames(ServerConfig& config) {
    const std::vector<std::vector<uint32_t>> levelWeights = {
        {50000, 10000, 10000, 10000, 10000, 10000},
        {35000, 10000, 10000, 10000, 10000, 10000, 10000, 10000},
        {0, 10000, 10000, 10000, 10000, 10000, 5000, 5000, 5000},
    };
    const std::vector<std::pair<int32_t, int32_t>> levelRanges = {{3, 7}, {5, 11}, {8, 15}};
    config.matchTwoBonusGameProbs = levelWeights;
    config.matchTwoBonusGamePayouts = levelRanges;
    config.chooseBonusGameProbs = {10000, 10000, 10000, 10000, 10000, 10000, 6000, 6000, 4000, 4000};
    config.chooseBonusGamePayouts = {3, 4, 5, 6, 7, 8, 9, 10, 13, 15};
    config.hiloBonusGameProbs = {10000, 10000, 10000, 10000, 10000, 10000, 8000, 5000, 5000, 2000, 2000, 2000};
    config.hiloBonusGamePayouts = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
    config.riskTakeBonusGameProbs = {130000, 65000, 50000, 15000, 6000};
    config.riskTakeBonusGamePayouts = {{3, 8}, {5, 10}, {6, 11}, {8, 12}, {10, 15}};
    config.riskTakeBonusGameTryTimes = 3;
    config.multiRowBonusGameProbs = {
        {1000, 1000, 1000, 1000, 1000}, {1000, 1000, 1000, 1000, 0},    {1000, 1000, 1000, 1000, 1000},
        {1000, 1000, 1000, 1000, 2000}, {1000, 1000, 1000, 1500, 1500},
    };
    config.multiRowBonusGamePayouts = {
        {100, 120, 140, 160, 180}, {140, 160, 180, 200, -1}, {150, 200, 250, 300, -1},
        {200, 300, 400, -1, -1},   {300, 400, 500, -1, -1},
    };
    config.rouletteBonusGameProbs = levelWeights;
    config.rouletteBonusGamePayouts = levelRanges;
}

void fillFeatures(ServerConfig& config) {
    config.rateRewardCoins = 0;
    config.dailyFirstShareRewardCoins = 20000;
    config.expSymbolProbs = {550, 400, 50};
    config.expSymbolPercents = {{0, 1000}};
    config.jackpotDuration = 86400;
    config.jackpotPercents = {{0, 2}};
    config.jackpotSymbolProb = 50;
    config.jackpotWinProbs = {{100, 0}};
    config.jigsawRequiredSpins = 200;
    config.jigsawBonusGamePayouts.assign(std::begin(kJigsawBonusGamePayouts), std::end(kJigsawBonusGamePayouts));
    config.jigsawBonusGameProbs.assign(std::begin(kJigsawBonusGameProbs), std::end(kJigsawBonusGameProbs));
    config.flameSymbolProb = 50;
    config.flameDuration = 1200;
    config.flameLength = 25;
    config.flameTime = 30;
    config.dailyBonusTypes = {1, 1, 1, 0, 0, 0};
    config.dailyBonusPercents = {20, 40, 80, 2, 4, 6, 8, 100};
    // No events, tasks, discounts, notifications or protected spins until the server sends them.
    config.purchaseProtectProbTimes = 0;
    config.purchaseProtectProbGroup = 0;
}

}  // namespace

void LogicMan::buildDefaultConfig(ServerConfig& config) {
    config = ServerConfig();
    fillLevels(config);
    fillMachines(config);
    config.betLevels.assign(std::begin(kBetLevels), std::end(kBetLevels));
    config.betLevelRequiredLevels.assign(std::begin(kBetLevelRequiredLevels), std::end(kBetLevelRequiredLevels));
    fillBonusGames(config);
    fillFeatures(config);
}
