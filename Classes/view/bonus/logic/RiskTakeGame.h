// The risk-take game's logic: each risk spends a chance and draws a new win
// that replaces the one before; the player may take the current win after the
// first draw, and the last chance ends the game with the last win.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class RiskTakeGame {
public:
    struct Tables {
        std::vector<uint32_t> weights;
        // Ranges (low, high) of multiples of the total bet, in ascending order.
        std::vector<std::pair<int32_t, int32_t>> ranges;
        int32_t chances = 0;
    };
    static Tables currentTables();

    // Draws nothing; a table of fewer than one chance still gives one.
    RiskTakeGame(const Tables& tables, int64_t totalBet);

    // Spends a chance and draws the new win (kzq::Random: the range, then the
    // amount); false, drawing nothing, when no chance is left or the win was taken.
    bool risk();
    // Takes the current win, once, after a draw while chances remain; false
    // otherwise (a second press takes nothing).
    bool take();
    // Marks the game ended, by a take or by the last chance; true only the
    // first time, so its win is paid once.
    bool finish();
    // The win was taken, or the chances are used up.
    bool over() const { return taken_ || chancesLeft_ < 1; }
    int chancesLeft() const { return chancesLeft_; }
    bool drawn() const { return drawn_; }
    bool taken() const { return taken_; }
    // The last drawn win, whole coins in hundredths; 0 before the first draw.
    int64_t currentWin() const { return currentWin_; }
    // The total bet times the first range's low end and the last range's high
    // end, rounded down to whole coins: the span of the decoys.
    int64_t minPayout() const;
    int64_t maxPayout() const;
    // A decoy amount for the rolling counter, uniform between minPayout() and
    // maxPayout() (the 64-bit generator); never paid.
    int64_t randomShowPayout() const;
    // A drawn win: a range by the weights, then an amount in it (the 64-bit
    // generator), whole coins.
    int64_t randomPayout() const;
    // An amount rounded down to whole coins (hundredths).
    static int64_t wholeCoins(int64_t amount) { return amount - amount % 100; }

private:
    std::vector<uint32_t> weights_;
    std::vector<std::pair<int32_t, int32_t>> ranges_;
    int64_t totalBet_ = 0;
    int chancesLeft_ = 0;
    int64_t currentWin_ = 0;
    bool drawn_ = false;
    bool taken_ = false;
    bool finished_ = false;
};
