// The roulette game's logic: up to three wheels of 6, 8 and 9 slices; every
// slice but the higher-level one pays, and the higher-level slice moves to the
// next wheel. The last wheel in play draws only paying slices.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class RouletteGame {
public:
    // The higher-level slice's value; values 1 to n - 1 pay.
    static constexpr int kHigherLevel = 0;
    static constexpr int kWheels = 3;

    struct Tables {
        // Per wheel, one weight per slice value.
        std::vector<std::vector<uint32_t>> weights;
        // Per wheel, the range (min, max) of its rewards, multiples of the total bet.
        std::vector<std::pair<int32_t, int32_t>> ranges;
    };
    static Tables currentTables();
    // Slices of wheel level (6, 8, 9); 0 outside the wheels.
    static int getChoiceNum(int level);

    // Draws nothing; the first wheel is labelled by initLevel().
    RouletteGame(const Tables& tables, int64_t totalBet);

    // The current wheel's slice values 0 to n - 1, shuffled (kzq::Random).
    void initLevel();
    // The position on the current wheel that holds value; 0 when none does.
    int getPosIndex(int value) const;
    // Draws the result of the current wheel (kzq::Random) and moves the level
    // on; the game is over unless it was the higher-level slice with a wheel
    // left. The last wheel in play draws among the paying slices only.
    void startSpin();
    // The reward of slice value k of a wheel: total bet x min plus the share
    // of the range for k - 1 steps (64-bit, truncated).
    int64_t getCoinReward(int wheel, int k) const;
    // The game's win: the reward of the last result once over, else 0.
    int64_t win() const;
    // Label rotation of a position on the current wheel, degrees.
    float getLabelRotation(int position) const;
    // Where the wheel just spun stops for a position, degrees (one
    // kzq::Random double draw).
    float getResultRotation(int position) const;

    // Wheels in play: the weight lists, at most three, each with a range.
    int wheels() const { return wheels_; }
    int level() const { return level_; }
    int result() const { return result_; }
    bool gameOver() const { return gameOver_; }
    const std::vector<int>& sliceOrder() const { return sliceOrder_; }

private:
    std::vector<std::vector<uint32_t>> weights_;
    std::vector<std::pair<int32_t, int32_t>> ranges_;
    int64_t totalBet_ = 0;
    int wheels_ = 0;
    std::vector<int> sliceOrder_;
    int level_ = 0;
    int result_ = 0;
    bool gameOver_ = false;
};
