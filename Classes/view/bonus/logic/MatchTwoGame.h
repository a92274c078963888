// The match-two game's logic: for every level, which value the player will
// match and on which two taps, drawn when the game is made; the board only
// reveals that plan. A paying pair ends the game; the zero pair leads to the
// next level.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class MatchTwoGame {
public:
    // Levels the board holds, and the tiles of each.
    static constexpr int kLevels = 3;
    static constexpr int kTiles[kLevels] = {12, 15, 18};

    struct Tables {
        // Per level the weights of its pairs; index 0 is the zero (next-level) pair.
        std::vector<std::vector<uint32_t>> weights;
        // Per level the range (min, max) of its paying values, multiples of the total bet.
        std::vector<std::pair<int32_t, int32_t>> ranges;
    };
    static Tables currentTables();
    // Levels of the tables the board can hold, counted from the first: each
    // needs a range, from 2 weights up to one fewer than its tiles.
    static int buildableLevels(const Tables& tables);

    // Builds the plan from kzq::Random, level by level up to the first level
    // that draws a paying pair; the last level that can be built never draws
    // the zero pair.
    MatchTwoGame(const Tables& tables, int64_t totalBet);

    // Moves to the next level of the plan; false (nothing changes) when the
    // plan holds no further level.
    bool startLevel();
    // Records a tap on the tile of that index in the current level and returns
    // the value it shows; -1 when no level runs or its taps are used up.
    int tapObj(int index);
    // The current level's drawn pair has been completed.
    bool matched() const { return matched_; }
    // The value of the completed pair, or of the last tap.
    int lastValue() const;
    // A paying pair has been completed: the game is over.
    bool paid() const;
    // What a value is worth: value x total bet (64-bit).
    int64_t worth(int value) const;
    // The game's whole win: the worth of the paying pair, 0 before it.
    int64_t win() const { return paid() ? worth(lastValue()) : 0; }

    // Levels built (the plan), the current one (-1 before the first), taps made in it.
    int levelCount() const { return static_cast<int>(levelValues_.size()); }
    int level() const { return level_; }
    int tapCount() const { return tapCount_; }
    int firstMatchIndex() const { return firstMatchIndex_; }
    int secondMatchIndex() const { return secondMatchIndex_; }
    const std::vector<std::vector<int>>& levelValues() const { return levelValues_; }
    const std::vector<std::pair<int, int>>& matchTaps() const { return matchTaps_; }
    // The range of a built level.
    std::pair<int32_t, int32_t> range(int level) const { return ranges_[static_cast<size_t>(level)]; }

private:
    // Appends one level to the plan; returns the drawn pair's index (0: the zero pair).
    int buildLevel(const std::vector<uint32_t>& weights, std::pair<int32_t, int32_t> range, bool last);

    std::vector<std::vector<int>> levelValues_;
    std::vector<std::pair<int, int>> matchTaps_;
    std::vector<std::pair<int32_t, int32_t>> ranges_;
    std::vector<int> drawnPairs_;
    int64_t totalBet_ = 0;
    bool matched_ = false;
    int level_ = -1;
    int tapCount_ = 0;
    int firstMatchIndex_ = 0;
    int secondMatchIndex_ = 0;
};
