/*
 * Checks a ServerConfig key by key and puts the built-in value back where a check fails. The small
 * predicates judge one table or the group of tables one game uses; repair runs them in order, and
 * Checker::require does the copying, logging and recording. Each check reads the config as the
 * earlier ones left it, so order matters where keys depend on each other. The machine catalogue in
 * ConfigMan is read as well and must be filled beforehand, or the checks per machine have nothing
 * to compare with. The built-in config is not checked itself.
 */
#include "logic/TuningCheck.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "logic/ConfigMan.h"
#include "logic/SchemeConfig.h"
#include "logic/ServerConfig.h"

namespace {

// What the bonus games' views hold.
constexpr size_t kHiloRows = 12;
// Also the length of the tile table below, so a level count above it must be refused before that
// table is indexed.
constexpr size_t kMatchTwoLevels = 3;
// Tiles on each level. A level needs one tile more than it has pairs, so these allow at most 11,
// 14 and 17 pairs.
constexpr size_t kMatchTwoTiles[kMatchTwoLevels] = {12, 15, 18};
constexpr size_t kMultiRowRows = 5;
constexpr size_t kMultiRowEntries = 5;
// Exact slice count of each wheel, by position; the length of this array is also the largest
// number of wheels.
constexpr size_t kRouletteSlices[] = {6, 8, 9};
// A minimum, not an exact size: longer jigsaw tables are accepted.
constexpr size_t kJigsawCandidates = 36;

// Binds the config under repair to its fallback and remembers which keys were put back. It keeps
// references, so both configs must outlive it.
class Checker {
public:
    Checker(ServerConfig& config, const ServerConfig& builtIn) : config_(config), builtIn_(builtIn) {}

    // Keeps the built-in value of a key whose check failed.
    template <class T>
    void require(bool ok, const char* key, T ServerConfig::*field, const char* why) {
        // A passed check leaves both the field and the list untouched.
        if (ok) return;
        engine::log("error:LogicMan::setServerConfig, %s %s; keeping the built-in value", key, why);
        // The member pointer picks the same field in both configs, so one template serves every
        // field type. The value is copied and the built-in config stays as it was.
        config_.*field = builtIn_.*field;
        // A key that fails two checks is listed twice.
        replaced_.emplace_back(key);
    }

    std::vector<std::string> replaced() const { return replaced_; }

private:
    ServerConfig& config_;
    const ServerConfig& builtIn_;
    std::vector<std::string> replaced_;
};

// Looks at the values and not at the keys. 0 is accepted, and so is an empty table.
bool noNegativeValue(const std::map<int32_t, int32_t>& table) {
    return std::all_of(table.begin(), table.end(), [](const auto& entry) { return entry.second >= 0; });
}

// Every machine of the catalogue finds, on every reel, a symbol that no draw
// ever excludes (an ordinary symbol it has on that reel), in every group.
bool everyReelDrawable(const std::vector<SlotSymbolProbs>& groups) {
    // Without this, an empty list would pass, as the loops below would find nothing to object to.
    if (groups.empty()) return false;
    for (const SlotSymbolProbs& group : groups) {
        for (const auto& entry : ConfigMan::getInstance()->slotConfigs) {
            const SlotConfig& slot = entry.second;
            const auto weights = group.find(entry.first);
            // A group must name every machine of the catalogue; one missing machine rejects the
            // whole table.
            if (weights == group.end()) return false;
            for (int reel = 0; reel < slot.reels; ++reel) {
                const bool found = std::any_of(weights->second.begin(), weights->second.end(), [&](const auto& w) {
                    const auto symbol = slot.symbols.find(w.first);
                    // The id must be ordinary, known to this machine and allowed on the reel. A
                    // mask of 5 has bits 0 and 2 set, so it allows the first and third reels and
                    // no other.
                    return w.first >= kSymbolOrdinaryFirst && symbol != slot.symbols.end() &&
                           (symbol->second.reelMask & (1U << reel)) != 0;
                });
                if (!found) return false;
            }
        }
    }
    return true;
}

// A spin adds a symbol's and the wild's multiplier on every played line into
// one int: no multiplier may be so large that the sum would not fit.
bool payTablesFit(const SlotPayTables& tables) {
    for (const auto& [machineId, symbols] : tables) {
        const SlotConfig* slot = ConfigMan::getInstance()->getSlotConfig(machineId);
        // A machine that is unknown or has no line scheme gives no line count to check against, so
        // its entries are passed over.
        if (slot == nullptr || slot->scheme == nullptr) continue;
        // At least 1, which keeps the division below from dividing by zero when a scheme has no
        // lines.
        const int64_t lines = std::max<int64_t>(1, static_cast<int64_t>(slot->scheme->lines.size()));
        // The factor 2 stands for the symbol and the wild on each line. With 50 lines the limit is
        // 2147483647 / 100 = 21474836, and 100 such multipliers add up to 2147483600, which still
        // fits.
        const int64_t largest = INT32_MAX / (2 * lines);
        for (const auto& entry : symbols) {
            for (const auto& pay : entry.second) {
                if (pay.second > largest) return false;
            }
        }
    }
    return true;
}

// A weighted draw adds its weights in 32 bits: they must not all be 0 and
// their sum must fit.
bool weightsDrawable(const std::vector<uint32_t>& weights) {
    // Summed in 64 bits so that an overflow shows. Two weights of 3000000000 give 6000000000 and
    // are refused, while a 32-bit sum would wrap to 1705032704 and pass. An empty list sums to 0
    // and is refused too.
    uint64_t sum = 0;
    for (const uint32_t w : weights) sum += w;
    return sum > 0 && sum <= UINT32_MAX;
}

// An outer list without entries passes, so callers check the number of lists themselves.
bool everyListDrawable(const std::vector<std::vector<uint32_t>>& lists) {
    return std::all_of(lists.begin(), lists.end(), weightsDrawable);
}

// Bets per line, from bet level 1 up: at least one, each above 0, never lower
// than the one before (the bet fitting searches them by halving).
bool betsUsable(const std::vector<int32_t>& bets) {
    // With the first bet above 0 and the order never falling, all the others are above 0 too.
    // Equal neighbours are allowed: 100, 100, 250 passes and 100, 50 fails.
    return !bets.empty() && bets.front() > 0 && std::is_sorted(bets.begin(), bets.end());
}

// The player level that unlocks each bet level, never lower than the one before.
bool requiredLevelsUsable(const std::vector<int32_t>& levels) {
    // The order alone is checked, so several bet levels may unlock at the same player level.
    return !levels.empty() && std::is_sorted(levels.begin(), levels.end());
}

// Experience for each level: a player levels up through every entry, each above 0.
bool levelExpsUsable(const std::vector<int64_t>& exps) {
    return !exps.empty() && std::all_of(exps.begin(), exps.end(), [](int64_t e) { return e > 0; });
}

// 0 is allowed as an entry that pays nothing. An empty list passes, so callers check sizes
// separately.
bool noNegativeEntry(const std::vector<int32_t>& values) {
    return std::all_of(values.begin(), values.end(), [](int32_t v) { return v >= 0; });
}

// Ranges (low, high) of multiples of the total bet, each from lowest up.
bool rangesFrom(const std::vector<std::pair<int32_t, int32_t>>& ranges, int32_t lowest) {
    // With a lowest of 1, (2, 5) and (3, 3) pass, (0, 5) starts too low and (5, 2) is reversed.
    return std::all_of(ranges.begin(), ranges.end(),
                       [lowest](const auto& range) { return range.first >= lowest && range.first <= range.second; });
}

// The multi-row game reads -1 as a bomb; no other value may be negative.
bool multiRowValuesPayable(const std::vector<std::vector<int32_t>>& rows) {
    return std::all_of(rows.begin(), rows.end(), [](const std::vector<int32_t>& row) {
        return std::all_of(row.begin(), row.end(), [](int32_t v) { return v >= -1; });
    });
}

// 36 candidates with multipliers that pay; the game draws from the first 36
// weights, as unsigned values.
bool jigsawFits(const ServerConfig& c) {
    const std::vector<int32_t>& weights = c.jigsawBonusGameProbs;
    // The size test comes first because the copy at the end reads 36 weights without looking at
    // the length.
    if (c.jigsawBonusGamePayouts.size() < kJigsawCandidates || weights.size() < kJigsawCandidates) return false;
    // Covers all entries, also those past the first 36. It must run before the conversion below,
    // where a weight of -1 would turn into 4294967295.
    if (!noNegativeEntry(c.jigsawBonusGamePayouts) || !noNegativeEntry(weights)) return false;
    // The sum takes in just the weights the game draws from, so a table whose first 36 are all 0
    // fails even if later ones are not.
    return weightsDrawable(std::vector<uint32_t>(weights.begin(), weights.begin() + kJigsawCandidates));
}

// Needs 1 to 12 payouts with one weight for each, since a drawn weight index selects the payout at
// the same place.
bool hiloFits(const ServerConfig& c) {
    return !c.hiloBonusGamePayouts.empty() && c.hiloBonusGamePayouts.size() <= kHiloRows &&
           c.hiloBonusGameProbs.size() == c.hiloBonusGamePayouts.size() && weightsDrawable(c.hiloBonusGameProbs) &&
           noNegativeEntry(c.hiloBonusGamePayouts);
}

// Like the hi-lo check, but with no upper limit on the number of payouts.
bool chooseFits(const ServerConfig& c) {
    return !c.chooseBonusGamePayouts.empty() && c.chooseBonusGameProbs.size() == c.chooseBonusGamePayouts.size() &&
           weightsDrawable(c.chooseBonusGameProbs) && noNegativeEntry(c.chooseBonusGamePayouts);
}

bool matchTwoFits(const ServerConfig& c) {
    const size_t levels = c.matchTwoBonusGamePayouts.size();
    // Bounding the level count here keeps the loop below inside both the tile table and the weight
    // lists. There may be more weight lists than levels, but the extra ones must still be
    // drawable.
    if (levels == 0 || levels > kMatchTwoLevels || c.matchTwoBonusGameProbs.size() < levels) return false;
    for (size_t i = 0; i < levels; ++i) {
        // One weight stands for one pair, so the length of the list is the number of pairs: the
        // first level takes 2 to 11 of them.
        const size_t pairs = c.matchTwoBonusGameProbs[i].size();
        // Every pair shows twice and the level needs one more tile than pairs.
        if (pairs < 2 || pairs + 1 > kMatchTwoTiles[i]) return false;
    }
    // A paying value of 0 would read as the next-level pair.
    return everyListDrawable(c.matchTwoBonusGameProbs) && rangesFrom(c.matchTwoBonusGamePayouts, 1);
}

bool multiRowFits(const ServerConfig& c) {
    const size_t rows = c.multiRowBonusGamePayouts.size();
    // Equal row counts let the loop below use one index for both tables.
    if (rows == 0 || rows > kMultiRowRows || c.multiRowBonusGameProbs.size() != rows) return false;
    for (size_t r = 0; r < rows; ++r) {
        // Each row needs exactly 5 values and 5 weights; a shorter or longer row fails the whole
        // game.
        if (c.multiRowBonusGamePayouts[r].size() != kMultiRowEntries ||
            c.multiRowBonusGameProbs[r].size() != kMultiRowEntries) {
            return false;
        }
    }
    return everyListDrawable(c.multiRowBonusGameProbs) && multiRowValuesPayable(c.multiRowBonusGamePayouts);
}

bool riskTakeFits(const ServerConfig& c) {
    const auto& ranges = c.riskTakeBonusGamePayouts;
    // There must be one weight for each range and at least one try.
    if (ranges.empty() || c.riskTakeBonusGameProbs.size() != ranges.size() || c.riskTakeBonusGameTryTimes < 1) {
        return false;
    }
    for (size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i].first > ranges[i].second) return false;
        // The low ends may not fall from one range to the next, though ranges may overlap: (0, 2),
        // (1, 3) passes and (1, 3), (0, 2) fails.
        if (i > 0 && ranges[i].first < ranges[i - 1].first) return false;
    }
    return weightsDrawable(c.riskTakeBonusGameProbs) && rangesFrom(ranges, 0);
}

// Accepts 1 to 3 wheels, each with one payout range for the whole wheel and one weight for each
// slice.
bool rouletteFits(const ServerConfig& c) {
    const size_t wheels = c.rouletteBonusGameProbs.size();
    if (wheels == 0 || wheels > std::size(kRouletteSlices) || c.rouletteBonusGamePayouts.size() != wheels) {
        return false;
    }
    for (size_t w = 0; w < wheels; ++w) {
        // Wheels are matched by position: the first needs 6 weights, the second 8 and the third 9.
        // The limit on wheels above keeps this index inside the array.
        if (c.rouletteBonusGameProbs[w].size() != kRouletteSlices[w]) return false;
    }
    return everyListDrawable(c.rouletteBonusGameProbs) && rangesFrom(c.rouletteBonusGamePayouts, 0);
}

}  // namespace

// Changes config in place and returns the names of the keys put back, in the order of the checks.
// The list is empty when nothing was replaced.
std::vector<std::string> TuningCheck::repair(ServerConfig& config, const ServerConfig& builtIn) {
    Checker check(config, builtIn);
    check.require(payTablesFit(config.slotPayTables), "slotPayTables", &ServerConfig::slotPayTables,
                  "holds a multiplier too large to add up on every line");
    check.require(everyReelDrawable(config.slotSymbolProbs), "slotSymbolProbs", &ServerConfig::slotSymbolProbs,
                  "leaves a reel of some machine without a symbol to draw");
    // Comes before the size comparisons, which an empty group list would pass.
    check.require(!config.symbolProbGroups.empty(), "symbolProbGroups", &ServerConfig::symbolProbGroups, "is empty");
    // Every group the balance can pick needs its weights.
    check.require(config.slotSymbolProbs.size() >= config.symbolProbGroups.size(), "symbolProbGroups",
                  &ServerConfig::symbolProbGroups, "has more groups than slotSymbolProbs");
    // Compared again on purpose, since the groups may have just been put back. With 2 weight
    // groups against 4 probability groups and 3 built-in ones, the weights are still too few and
    // go back as well; with 2 built-in ones they stay.
    check.require(config.slotSymbolProbs.size() >= config.symbolProbGroups.size(), "slotSymbolProbs",
                  &ServerConfig::slotSymbolProbs, "has fewer groups than symbolProbGroups");
    check.require(levelExpsUsable(config.levelExps), "levelExps", &ServerConfig::levelExps,
                  "is empty or holds a level needing no experience");
    check.require(betsUsable(config.betLevels), "betLevels", &ServerConfig::betLevels,
                  "is empty, holds a bet of 0 or less or a bet below the one before");
    check.require(requiredLevelsUsable(config.betLevelRequiredLevels), "betLevelRequiredLevels",
                  &ServerConfig::betLevelRequiredLevels, "is empty or holds a level below the one before");
    // Every bet level a player may reach has a bet: the two tables go together.
    const bool betSizesMatch = config.betLevels.size() == config.betLevelRequiredLevels.size();
    // Both calls use the one result taken before either table is replaced, so 10 bets against 12
    // levels put both tables back and leave a pair from the same source.
    check.require(betSizesMatch, "betLevels", &ServerConfig::betLevels,
                  "does not have one bet for each of betLevelRequiredLevels");
    check.require(betSizesMatch, "betLevelRequiredLevels", &ServerConfig::betLevelRequiredLevels,
                  "does not have one level for each of betLevels");
    check.require(weightsDrawable(config.expSymbolProbs), "expSymbolProbs", &ServerConfig::expSymbolProbs,
                  "is empty, all 0 or sums beyond 32 bits");
    // An interval of 0 is accepted, here and in the next check.
    check.require(noNegativeValue(config.levelBonusInterval), "levelBonusInterval", &ServerConfig::levelBonusInterval,
                  "holds a negative interval");
    check.require(noNegativeValue(config.levelBonusCollectableInterval), "levelBonusCollectableInterval",
                  &ServerConfig::levelBonusCollectableInterval, "holds a negative interval");
    // Judged once and used for both keys: a fault in either table puts both back, because weights
    // from one source need not fit payouts from the other. The other bonus games follow the same
    // pattern.
    const bool matchTwo = matchTwoFits(config);
    check.require(matchTwo, "matchTwoBonusGameProbs", &ServerConfig::matchTwoBonusGameProbs,
                  "does not fit the match-two game");
    check.require(matchTwo, "matchTwoBonusGamePayouts", &ServerConfig::matchTwoBonusGamePayouts,
                  "does not fit the match-two game");
    const bool choose = chooseFits(config);
    check.require(choose, "chooseBonusGameProbs", &ServerConfig::chooseBonusGameProbs, "does not fit the pick game");
    check.require(choose, "chooseBonusGamePayouts", &ServerConfig::chooseBonusGamePayouts,
                  "does not fit the pick game");
    const bool hilo = hiloFits(config);
    check.require(hilo, "hiloBonusGameProbs", &ServerConfig::hiloBonusGameProbs, "does not fit the hi-lo game");
    check.require(hilo, "hiloBonusGamePayouts", &ServerConfig::hiloBonusGamePayouts, "does not fit the hi-lo game");
    // Three keys hang on this result, so a try count below 1 also puts the weights and the ranges
    // back.
    const bool riskTake = riskTakeFits(config);
    check.require(riskTake, "riskTakeBonusGameProbs", &ServerConfig::riskTakeBonusGameProbs,
                  "does not fit the risk-take game");
    check.require(riskTake, "riskTakeBonusGamePayouts", &ServerConfig::riskTakeBonusGamePayouts,
                  "does not fit the risk-take game");
    check.require(riskTake, "riskTakeBonusGameTryTimes", &ServerConfig::riskTakeBonusGameTryTimes,
                  "does not fit the risk-take game");
    const bool multiRow = multiRowFits(config);
    check.require(multiRow, "multiRowBonusGameProbs", &ServerConfig::multiRowBonusGameProbs,
                  "does not fit the multi-row game");
    check.require(multiRow, "multiRowBonusGamePayouts", &ServerConfig::multiRowBonusGamePayouts,
                  "does not fit the multi-row game");
    const bool roulette = rouletteFits(config);
    check.require(roulette, "rouletteBonusGameProbs", &ServerConfig::rouletteBonusGameProbs,
                  "does not fit the roulette game");
    check.require(roulette, "rouletteBonusGamePayouts", &ServerConfig::rouletteBonusGamePayouts,
                  "does not fit the roulette game");
    check.require(config.jackpotDuration >= 0, "jackpotDuration", &ServerConfig::jackpotDuration, "is negative");
    check.require(!config.jackpotWinProbs.empty(), "jackpotWinProbs", &ServerConfig::jackpotWinProbs, "is empty");
    check.require(config.jigsawRequiredSpins >= 1, "jigsawRequiredSpins", &ServerConfig::jigsawRequiredSpins,
                  "is below 1");
    // Both jigsaw tables go back together even when just one is too short, so payouts and weights
    // stay matched by position.
    const bool jigsaw = jigsawFits(config);
    check.require(jigsaw, "jigsawBonusGamePayouts", &ServerConfig::jigsawBonusGamePayouts,
                  "does not fit the jigsaw game");
    check.require(jigsaw, "jigsawBonusGameProbs", &ServerConfig::jigsawBonusGameProbs, "does not fit the jigsaw game");
    check.require(config.flameDuration >= 0, "flameDuration", &ServerConfig::flameDuration, "is negative");
    check.require(config.flameLength >= 0, "flameLength", &ServerConfig::flameLength, "is negative");
    check.require(config.flameTime >= 0, "flameTime", &ServerConfig::flameTime, "is negative");
    check.require(config.purchaseProtectProbTimes >= 0, "purchaseProtectProbTimes",
                  &ServerConfig::purchaseProtectProbTimes, "is negative");
    // Must stay after the symbolProbGroups checks, because the index has to fit the group list
    // that is finally kept. With 3 groups, 0 to 2 pass. The sign is tested before the cast, which
    // would turn a negative index into a huge one.
    check.require(config.purchaseProtectProbGroup >= 0 &&
                      static_cast<size_t>(config.purchaseProtectProbGroup) < config.symbolProbGroups.size(),
                  "purchaseProtectProbGroup", &ServerConfig::purchaseProtectProbGroup, "names no probability group");
    return check.replaced();
}
