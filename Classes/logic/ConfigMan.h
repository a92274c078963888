// The one holder of everything the game is tuned by: the three reel layouts,
// the bonus table, the eleven machines (built in when first used) and every
// tuning value, which start empty and are filled from the built-in defaults
// and then from the server's tuning table. Used on the game thread only.
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "logic/BonusConfig.h"
#include "logic/DateTime.h"
#include "logic/DateTimeRange.h"
#include "logic/EventConfig.h"
#include "logic/SchemeConfig.h"
#include "logic/SlotConfig.h"

namespace engine {
class Scene;
}

// A coin range {low, high} by which a player's probability group is chosen.
struct CoinRange {
    int64_t low = 0;
    int64_t high = 0;
};

class ConfigMan {
public:
    // The process-wide instance; the first call builds the catalogue. Inline:
    // the game core asks for it many times a spin.
    static ConfigMan* getInstance() {
        static ConfigMan instance;
        return &instance;
    }

    ConfigMan(const ConfigMan&) = delete;
    ConfigMan& operator=(const ConfigMan&) = delete;

    // Coins for reaching a level: 0 below level 1, the last entry beyond the table.
    int32_t getRewardCoin(int level) const;
    // Level-keyed step tables: the value at the largest key not above the
    // level; 0 below the first key or for an empty table.
    int32_t getBonusCoin(int level) const;
    int32_t getBonusInterval(int level) const;
    int32_t getBonusCollectableInterval(int level) const;
    int32_t getExpSymbolPercent(int level) const;
    int32_t getJackpotPercent(int level) const;
    // The machine with that id, or null.
    SlotConfig* getSlotConfig(int id);
    const SlotConfig* getSlotConfig(int id) const;
    // The bonus record of that id, or null.
    const BonusConfig* getBonusConfig(int bonusId) const;
    // A new scene holding the bonus game's root layer; null for an unknown id
    // or a game that cannot be built.
    engine::Scene* createBonusScene(int bonusId) const;
    // Whether the first event is dated later than the last seen date.
    bool hasNewEvent(const std::string& lastSeen);
    // Whether t (seconds since the epoch) lies in one of the ranges, both ends
    // included, each end taken on t's local date (getRangeTime); false for none.
    static bool isInTimeRange(long t, const std::vector<DateTimeRange>& ranges);
    // The local moment of local with every part that dt gives (not -1) replaced:
    // seconds since the epoch (mktime).
    static time_t getRangeTime(const struct tm& local, const DateTime& dt);

    // Setters of the tuning table; each replaces what it names wholesale.
    void setLevelExps(const std::vector<int64_t>& exps);
    void setLevelRewardCoins(const std::vector<int32_t>& coins);
    // Per machine and symbol; only the wild, the scatter and ordinary symbols change.
    void setPayTables(const std::map<int32_t, std::map<int32_t, std::map<int32_t, int32_t>>>& tables);
    // One element per probability group; rebuilds every machine's weight maps.
    void setSymbolProbs(const std::vector<std::map<int32_t, std::map<int32_t, uint32_t>>>& groups);
    void setSlotUnlockLevels(const std::map<int32_t, int32_t>& levels);
    void setBonusLimit(const std::map<int32_t, int32_t>& coins, const std::map<int32_t, int32_t>& intervals,
                       const std::map<int32_t, int32_t>& collectableIntervals);
    void setMatchTwoBonusGameParams(const std::vector<std::vector<uint32_t>>& probs,
                                    const std::vector<std::pair<int32_t, int32_t>>& payouts);
    void setChooseBonusGameParams(const std::vector<uint32_t>& probs, const std::vector<int32_t>& payouts);
    void setHiloBonusGameParams(const std::vector<uint32_t>& probs, const std::vector<int32_t>& payouts);
    void setRiskTakeBonusGameParams(const std::vector<uint32_t>& probs,
                                    const std::vector<std::pair<int32_t, int32_t>>& payouts, int32_t tryTimes);
    void setMultiRowBonusGameParams(const std::vector<std::vector<uint32_t>>& probs,
                                    const std::vector<std::vector<int32_t>>& payouts);
    void setRouletteBonusGameParams(const std::vector<std::vector<uint32_t>>& probs,
                                    const std::vector<std::pair<int32_t, int32_t>>& payouts);
    void setDailyBonusConfigs(const std::vector<int32_t>& types, const std::vector<int32_t>& percents);

    // Catalogue building, used while the instance is constructed.
    void addSlotConfig(const SlotConfig& config);
    // Takes ownership of the record.
    void addBonusConfig(const BonusConfig* config);
    void initSchemeConfigs();
    void initBonusConfigs();
    void initSlotConfigs();

    SchemeConfig scheme3x5;
    SchemeConfig scheme3x3;
    SchemeConfig scheme4x5;
    std::map<int32_t, const BonusConfig*> bonusConfigs;
    std::map<int32_t, SlotConfig> slotConfigs;
    std::vector<CoinRange> symbolProbGroups;
    std::vector<int64_t> levelExps;
    std::vector<int32_t> levelRewardCoins;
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
    int32_t purchaseProtectProbTimes = 0;
    int32_t purchaseProtectProbGroup = 0;
    std::map<int32_t, int32_t> discountPercents;

private:
    ConfigMan();
    ~ConfigMan();
};
