/*
 * Plans each level as a list of values in the order the taps will show them, with the two taps
 * that complete the drawn pair. The constructor adds levels until one draws a paying pair.
 * startLevel must run before the first tap, as level_ starts at -1, and again after a zero pair;
 * tapObj then walks the level's list until the match, after which paid and win can be read.
 */
#include "view/bonus/logic/MatchTwoGame.h"

#include <algorithm>

#include "kzq/core/Random.h"
#include "logic/ConfigMan.h"
#include "logic/SaturatingMath.h"
#include "view/bonus/logic/BonusDraws.h"

MatchTwoGame::Tables MatchTwoGame::currentTables() {
    const ConfigMan* config = ConfigMan::getInstance();
    return Tables{config->matchTwoBonusGameProbs, config->matchTwoBonusGamePayouts};
}

// Stops at the first level that does not fit, so later ones are not used even if they would. Two
// pairs are the least that include a paying one, and a match can take pairs + 1 taps, which the
// tiles must cover.
int MatchTwoGame::buildableLevels(const Tables& tables) {
    const size_t levels = std::min({tables.weights.size(), tables.ranges.size(), static_cast<size_t>(kLevels)});
    size_t buildable = 0;
    while (buildable < levels) {
        const size_t pairs = tables.weights[buildable].size();
        if (pairs < 2 || pairs + 1 > static_cast<size_t>(kTiles[buildable])) break;
        ++buildable;
    }
    return static_cast<int>(buildable);
}

MatchTwoGame::MatchTwoGame(const Tables& tables, int64_t totalBet) : totalBet_(totalBet) {
    const kzq::Random::OutcomeScope outcome;
    const int levels = buildableLevels(tables);
    for (int i = 0; i < levels; ++i) {
        const size_t at = static_cast<size_t>(i);
        // A paying pair ends the plan, since no level after it could be reached.
        if (buildLevel(tables.weights[at], tables.ranges[at], i == levels - 1) != 0) break;
    }
}

int MatchTwoGame::buildLevel(const std::vector<uint32_t>& weights, std::pair<int32_t, int32_t> range, bool last) {
    const int pairs = static_cast<int>(weights.size());
    // Completing the last level's zero pair would ask for a level the plan
    // cannot hold, so the last level draws among the paying pairs only.
    const int k =
        last ? 1 + static_cast<int>(BonusDraws::select(weights, 1)) : static_cast<int>(BonusDraws::select(weights));
    const int low = range.first;
    // Spreads the paying values evenly: range 10 to 50 with 6 pairs gives step 10 and values 10,
    // 20, 30, 40, 50. With 2 pairs the only paying value is low, and the division by 0 is avoided.
    const int step = pairs > 2 ? (range.second - low) / (pairs - 2) : 0;
    std::vector<int> values(static_cast<size_t>(2 * pairs), 0);
    for (int j = 0; j + 1 < pairs; ++j) {
        values[static_cast<size_t>(1 + j)] = values[static_cast<size_t>(pairs + 1 + j)] = low + j * step;
    }
    // The drawn pair heads both halves.
    if (k != 0) {
        std::swap(values[0], values[static_cast<size_t>(k)]);
        std::swap(values[static_cast<size_t>(pairs)], values[static_cast<size_t>(pairs + k)]);
    }
    // Each half holds every pair once; the heads stay out of the shuffles so that the drawn pair
    // can be placed below.
    BonusDraws::shuffle(values, 1, static_cast<size_t>(pairs));
    BonusDraws::shuffle(values, static_cast<size_t>(pairs + 1), static_cast<size_t>(2 * pairs));
    // e is the distance between the matching taps and f the first of them. With 6 pairs and e = 4,
    // f is 0 to 2 and the second tap at most 6. Both swaps stay within the first pairs + 1
    // entries, where only the drawn pair occurs twice, so no other pair can be completed before
    // it.
    const int e = static_cast<int>(BonusDraws::uniform(2, pairs));
    const int f = static_cast<int>(BonusDraws::uniform(0, pairs - e));
    std::swap(values[0], values[static_cast<size_t>(f)]);
    std::swap(values[static_cast<size_t>(pairs)], values[static_cast<size_t>(f + e)]);
    levelValues_.push_back(std::move(values));
    matchTaps_.emplace_back(f, f + e);
    ranges_.push_back(range);
    drawnPairs_.push_back(k);
    return k;
}

bool MatchTwoGame::startLevel() {
    if (level_ + 1 >= levelCount()) return false;
    matched_ = false;
    ++level_;
    tapCount_ = 0;
    firstMatchIndex_ = secondMatchIndex_ = 0;
    return true;
}

int MatchTwoGame::tapObj(int index) {
    if (level_ < 0) return -1;
    const std::vector<int>& values = levelValues_[static_cast<size_t>(level_)];
    if (matched_ || tapCount_ >= static_cast<int>(values.size())) return -1;
    const std::pair<int, int>& taps = matchTaps_[static_cast<size_t>(level_)];
    // The value shown depends on the tap count alone; index is only remembered so the two matching
    // tiles can be found.
    if (tapCount_ == taps.first) {
        firstMatchIndex_ = index;
    } else if (tapCount_ == taps.second) {
        secondMatchIndex_ = index;
        matched_ = true;
    }
    return values[static_cast<size_t>(tapCount_++)];
}

bool MatchTwoGame::paid() const { return matched_ && drawnPairs_[static_cast<size_t>(level_)] != 0; }

// tapObj takes no taps after a match, so the last tap's value is then that of the completed pair.
int MatchTwoGame::lastValue() const {
    if (level_ < 0 || tapCount_ == 0) return 0;
    return levelValues_[static_cast<size_t>(level_)][static_cast<size_t>(tapCount_ - 1)];
}

int64_t MatchTwoGame::worth(int value) const { return SaturatingMath::mul(totalBet_, value); }
