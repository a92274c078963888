// The game's whole tuning table in one JSON record: levels, machines' pay
// tables and weights, bets, timed bonus, bonus games, jackpot, flame and jigsaw
// rules, daily bonus, events, tasks, purchase protection, discounts and
// notifications. Built in (LogicMan::initDefaultConfigs) or sent by the server;
// applied with LogicMan::setServerConfig, never read afterwards. Coin amounts are
// hundredths of a coin, times whole seconds, chances per mille.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "kzq/core/JsonStreamObj.h"
#include "logic/EventConfig.h"
#include "logic/Notification.h"
#include "logic/TaskConfig.h"

// Machine id -> symbol id -> run length -> line-win multiplier.
using SlotPayTables = std::map<int32_t, std::map<int32_t, std::map<int32_t, int32_t>>>;
// Machine id -> symbol id -> draw weight (one such map per probability group).
using SlotSymbolProbs = std::map<int32_t, std::map<int32_t, uint32_t>>;

class ServerConfig : public kzq::JsonStreamObj {
public:
    // The 47 keys, in their fixed order; each field is named as its key.
    std::vector<int64_t> levelExps;
    std::vector<int32_t> levelRewardCoins;
    SlotPayTables slotPayTables;
    std::vector<SlotSymbolProbs> slotSymbolProbs;
    // [low, high) coin range of each probability group.
    std::vector<std::pair<int64_t, int64_t>> symbolProbGroups;
    std::map<int32_t, int32_t> slotUnlockLevels;
    std::vector<int32_t> betLevels;
    std::vector<int32_t> betLevelRequiredLevels;
    std::map<int32_t, int32_t> levelBonusCoins;
    std::map<int32_t, int32_t> levelBonusInterval;
    std::map<int32_t, int32_t> levelBonusCollectableInterval;
    std::vector<std::vector<uint32_t>> matchTwoBonusGameProbs;
    std::vector<std::pair<int32_t, int32_t>> matchTwoBonusGamePayouts;
    std::vector<uint32_t> chooseBonusGameProbs;
    std::vector<int32_t> chooseBonusGamePayouts;
    std::vector<uint32_t> hiloBonusGameProbs;
    std::vector<int32_t> hiloBonusGamePayouts;
    std::vector<uint32_t> riskTakeBonusGameProbs;
    std::vector<std::pair<int32_t, int32_t>> riskTakeBonusGamePayouts;
    int32_t riskTakeBonusGameTryTimes = 0;
    std::vector<std::vector<uint32_t>> multiRowBonusGameProbs;
    std::vector<std::vector<int32_t>> multiRowBonusGamePayouts;
    std::vector<std::vector<uint32_t>> rouletteBonusGameProbs;
    std::vector<std::pair<int32_t, int32_t>> rouletteBonusGamePayouts;
    int32_t rateRewardCoins = 0;
    int32_t dailyFirstShareRewardCoins = 0;
    std::vector<uint32_t> expSymbolProbs;
    std::map<int32_t, int32_t> expSymbolPercents;
    int32_t jackpotDuration = 0;
    std::map<int32_t, int32_t> jackpotPercents;
    int32_t jackpotSymbolProb = 0;
    std::map<int32_t, int32_t> jackpotWinProbs;
    int32_t jigsawRequiredSpins = 0;
    std::vector<int32_t> jigsawBonusGamePayouts;
    std::vector<int32_t> jigsawBonusGameProbs;
    int32_t flameSymbolProb = 0;
    int32_t flameDuration = 0;
    int32_t flameLength = 0;
    int32_t flameTime = 0;
    std::vector<int32_t> dailyBonusTypes;
    std::vector<int32_t> dailyBonusPercents;
    std::vector<EventConfig> events;
    std::vector<TaskConfig> tasks;
    int32_t purchaseProtectProbTimes = 0;
    int32_t purchaseProtectProbGroup = 0;
    std::map<int32_t, int32_t> discountPercents;
    std::vector<Notification> notifications;

    // Writes the 47 keys in order.
    void encode(kzq::JsonStream& stream) const override;
    // Reads the 47 keys in order into this record, which should be new: ints
    // read directly (missing: 0), containers by the stream's pop rules (missing:
    // left empty). A scalar of a wrong JSON kind throws (the coders catch it).
    void decode(const kzq::JsonStream& stream) override;
};
