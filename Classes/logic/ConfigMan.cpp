/*
 * Builds the catalogue of layouts, bonus games and machines in the constructor, then answers
 * lookups by id or player level from tables held in the one instance. The setters replace tuning
 * values; those that change pay tables or symbol weights also call rebuildSpinTables on the
 * machines they touch. Bonus records are raw pointers owned by bonusConfigs, while machines are
 * stored by value in slotConfigs. The date helpers decide whether an event is new and whether a
 * moment falls within a range whose dates may be given only in part.
 */
#include "logic/ConfigMan.h"

#include <algorithm>
#include <cstdio>

#include "engine/nodes/Layer.h"
#include "view/NodeFactory.h"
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

// The step lookup of level-keyed tables: the value at the largest key not
// above the level, 0 below the first key.
int32_t stepValue(const std::map<int32_t, int32_t>& table, int level) {
    // upper_bound finds the first key above the level, so the entry before it is the one wanted:
    // with keys 1, 10 and 20, level 15 lands on 20 and steps back to 10. In an empty table begin
    // equals end, which also gives 0.
    auto it = table.upper_bound(level);
    if (it == table.begin()) return 0;
    --it;
    return it->second;
}

bool readDate(const std::string& text, int& year, int& month, int& day) {
    // All three numbers must convert. On a partial match the earlier outputs may already be
    // overwritten, so they count only when this returns true.
    return std::sscanf(text.c_str(), "%d-%d-%d", &year, &month, &day) == 3;
}

}  // namespace

ConfigMan::ConfigMan() {
    // The machines point at the layouts, so the layouts come first.
    initSchemeConfigs();
    initBonusConfigs();
    initSlotConfigs();
}

ConfigMan::~ConfigMan() {
    for (auto& entry : bonusConfigs) delete entry.second;
    bonusConfigs.clear();
}

int32_t ConfigMan::getRewardCoin(int level) const {
    if (level < 1 || levelRewardCoins.empty()) return 0;
    // Levels are 1-based: with three entries, level 2 reads index 1, and level 9 is capped to 3
    // and reads index 2. The check above keeps a negative level out of the unsigned cast and an
    // empty table from wrapping the subtraction.
    const size_t index = std::min(static_cast<size_t>(level), levelRewardCoins.size()) - 1;
    return levelRewardCoins[index];
}

int32_t ConfigMan::getBonusCoin(int level) const { return stepValue(levelBonusCoins, level); }

int32_t ConfigMan::getBonusInterval(int level) const { return stepValue(levelBonusInterval, level); }

int32_t ConfigMan::getBonusCollectableInterval(int level) const {
    return stepValue(levelBonusCollectableInterval, level);
}

int32_t ConfigMan::getExpSymbolPercent(int level) const { return stepValue(expSymbolPercents, level); }

int32_t ConfigMan::getJackpotPercent(int level) const { return stepValue(jackpotPercents, level); }

SlotConfig* ConfigMan::getSlotConfig(int id) {
    auto it = slotConfigs.find(id);
    return it == slotConfigs.end() ? nullptr : &it->second;
}

const SlotConfig* ConfigMan::getSlotConfig(int id) const {
    auto it = slotConfigs.find(id);
    return it == slotConfigs.end() ? nullptr : &it->second;
}

const BonusConfig* ConfigMan::getBonusConfig(int bonusId) const {
    auto it = bonusConfigs.find(bonusId);
    return it == bonusConfigs.end() ? nullptr : it->second;
}

engine::Scene* ConfigMan::createBonusScene(int bonusId) const {
    const BonusConfig* config = getBonusConfig(bonusId);
    if (config == nullptr || config->createScene == nullptr) return nullptr;
    engine::Layer* layer = config->createScene();
    if (layer == nullptr) return nullptr;
    return sceneHolding(layer);
}

bool ConfigMan::hasNewEvent(const std::string& lastSeen) {
    if (events.empty()) return false;
    // Someone who has seen nothing yet finds any event new. The empty list has to be ruled out
    // first, both for this answer and because front() needs an element.
    if (lastSeen.empty()) return true;
    int seenYear = 0, seenMonth = 0, seenDay = 0;
    int year = 0, month = 0, day = 0;
    // A date that does not read as three numbers counts as no news.
    if (!readDate(lastSeen, seenYear, seenMonth, seenDay) || !readDate(events.front().date, year, month, day)) {
        return false;
    }
    // Compares numbers from year down to day, so 2015-10-1 is later than 2015-9-30, which a text
    // comparison would get wrong. Only the front event is looked at, so the latest must stand
    // first.
    if (year != seenYear) return year > seenYear;
    if (month != seenMonth) return month > seenMonth;
    return day > seenDay;
}

bool ConfigMan::isInTimeRange(long t, const std::vector<DateTimeRange>& ranges) {
    if (ranges.empty()) return false;
    const time_t moment = static_cast<time_t>(t);
    struct tm local {};
    localtime_r(&moment, &local);
    for (const DateTimeRange& range : ranges) {
        // Parts a range leaves out are taken from t itself, so a range from 18:00:00 to 20:00:00
        // without a date recurs daily: 19:30:00 matches and 20:00:01 does not.
        const time_t start = getRangeTime(local, range.start);
        const time_t end = getRangeTime(local, range.end);
        if (start <= moment && moment <= end) return true;
    }
    return false;
}

time_t ConfigMan::getRangeTime(const struct tm& local, const DateTime& dt) {
    struct tm parts = local;
    // struct tm counts years from 1900 and months from 0, so year 2015 is stored as 115 and month
    // 3 as 2.
    if (dt.year != -1) parts.tm_year = dt.year - 1900;
    if (dt.mon != -1) parts.tm_mon = dt.mon - 1;
    if (dt.mday != -1) parts.tm_mday = dt.mday;
    if (dt.hour != -1) parts.tm_hour = dt.hour;
    if (dt.min != -1) parts.tm_min = dt.min;
    if (dt.sec != -1) parts.tm_sec = dt.sec;
    // Let mktime decide daylight saving for the new moment.
    parts.tm_isdst = -1;
    // mktime reads the parts as local time and carries overflow, so day 31 kept from t with the
    // month set to April becomes 1 May.
    return mktime(&parts);
}

void ConfigMan::setLevelExps(const std::vector<int64_t>& exps) { levelExps = exps; }

void ConfigMan::setLevelRewardCoins(const std::vector<int32_t>& coins) { levelRewardCoins = coins; }

void ConfigMan::setPayTables(const std::map<int32_t, std::map<int32_t, std::map<int32_t, int32_t>>>& tables) {
    // Walks the machines of the catalogue rather than the incoming tables, so unknown machine or
    // symbol ids are ignored. A machine or symbol the tables do not name keeps its present pay
    // table.
    for (auto& [machineId, slot] : slotConfigs) {
        const auto machine = tables.find(machineId);
        if (machine == tables.end()) continue;
        for (auto& [symbolId, symbol] : slot.symbols) {
            // The pay tables of the letters, flame, jigsaw, experience and
            // bonus symbols are fixed.
            if (symbolId >= 1 && symbolId <= 9) continue;
            const auto table = machine->second.find(symbolId);
            if (table != machine->second.end()) symbol.payTable = table->second;
        }
        slot.rebuildSpinTables();
    }
}

void ConfigMan::setSymbolProbs(const std::vector<std::map<int32_t, std::map<int32_t, uint32_t>>>& groups) {
    for (auto& [machineId, slot] : slotConfigs) {
        // Cleared first so that element i belongs to group i of the new list; appending would
        // leave the old groups at the lower indices.
        slot.symbolProbs.clear();
        for (const auto& group : groups) {
            const auto weights = group.find(machineId);
            // A group that names no weights for the machine gives it an empty
            // map; the spin engine logs and refuses to draw from it.
            slot.symbolProbs.push_back(weights == group.end() ? std::map<int32_t, uint32_t>{} : weights->second);
        }
        slot.rebuildSpinTables();
    }
}

void ConfigMan::setSlotUnlockLevels(const std::map<int32_t, int32_t>& levels) {
    for (auto& [machineId, slot] : slotConfigs) {
        // A machine missing from the map keeps the unlock level it has.
        const auto level = levels.find(machineId);
        if (level != levels.end()) slot.unlockLevel = level->second;
    }
}

void ConfigMan::setBonusLimit(const std::map<int32_t, int32_t>& coins, const std::map<int32_t, int32_t>& intervals,
                              const std::map<int32_t, int32_t>& collectableIntervals) {
    levelBonusCoins = coins;
    levelBonusInterval = intervals;
    levelBonusCollectableInterval = collectableIntervals;
}

void ConfigMan::setMatchTwoBonusGameParams(const std::vector<std::vector<uint32_t>>& probs,
                                           const std::vector<std::pair<int32_t, int32_t>>& payouts) {
    matchTwoBonusGameProbs = probs;
    matchTwoBonusGamePayouts = payouts;
}

void ConfigMan::setChooseBonusGameParams(const std::vector<uint32_t>& probs, const std::vector<int32_t>& payouts) {
    chooseBonusGameProbs = probs;
    chooseBonusGamePayouts = payouts;
}

void ConfigMan::setHiloBonusGameParams(const std::vector<uint32_t>& probs, const std::vector<int32_t>& payouts) {
    hiloBonusGameProbs = probs;
    hiloBonusGamePayouts = payouts;
}

void ConfigMan::setRiskTakeBonusGameParams(const std::vector<uint32_t>& probs,
                                           const std::vector<std::pair<int32_t, int32_t>>& payouts, int32_t tryTimes) {
    riskTakeBonusGameProbs = probs;
    riskTakeBonusGamePayouts = payouts;
    riskTakeBonusGameTryTimes = tryTimes;
}

void ConfigMan::setMultiRowBonusGameParams(const std::vector<std::vector<uint32_t>>& probs,
                                           const std::vector<std::vector<int32_t>>& payouts) {
    multiRowBonusGameProbs = probs;
    multiRowBonusGamePayouts = payouts;
}

void ConfigMan::setRouletteBonusGameParams(const std::vector<std::vector<uint32_t>>& probs,
                                           const std::vector<std::pair<int32_t, int32_t>>& payouts) {
    rouletteBonusGameProbs = probs;
    rouletteBonusGamePayouts = payouts;
}

void ConfigMan::setDailyBonusConfigs(const std::vector<int32_t>& types, const std::vector<int32_t>& percents) {
    dailyBonusTypes = types;
    dailyBonusPercents = percents;
}

void ConfigMan::addSlotConfig(const SlotConfig& config) {
    // operator[] creates the entry for a new id and finds the existing one for a repeat. A repeat
    // is overwritten in place, so pointers from getSlotConfig stay valid but show the new content.
    SlotConfig& slot = slotConfigs[config.id];
    slot = config;
    // Runs on the stored copy, since the argument is const and is not the object later lookups
    // return.
    slot.rebuildSpinTables();
}

void ConfigMan::addBonusConfig(const BonusConfig* config) {
    auto& slot = bonusConfigs[config->bonusId];
    // A new id starts as a null entry, and deleting null does nothing. An older record is freed
    // here, which ends pointers handed out by getBonusConfig for that id. Adding the same pointer
    // again must skip the delete, or the map would hold a dangling pointer.
    if (slot != config) delete slot;
    slot = config;
}

void ConfigMan::initBonusConfigs() {
    // The position in this list sets the id: the pirate game is 1, the sea game 2, and so on to
    // 11. initSlotConfigs uses each machine's id as its bonusId, so this order must match the ids
    // in kMachines.
    engine::Layer* (*const games[])() = {
        &PirateBonusScene::createScene,    &SeaBonusScene::createScene,       &ForestBonusScene::createScene,
        &ChristmasBonusScene::createScene, &EgyptBonusScene::createScene,     &MagicBonusScene::createScene,
        &JewelBonusScene::createScene,     &AerospaceBonusScene::createScene, &FruitBonusScene::createScene,
        &CandyBonusScene::createScene,     &HallowmasBonusScene::createScene,
    };
    int32_t bonusId = 1;
    for (auto createScene : games) {
        auto* config = new BonusConfig;
        config->bonusId = bonusId;
        config->createScene = createScene;
        // Stores straight into the map, which is still empty during construction. The map owns the
        // record from here and the destructor deletes it.
        bonusConfigs[bonusId] = config;
        ++bonusId;
    }
}
