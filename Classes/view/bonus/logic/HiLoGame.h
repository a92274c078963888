// The hi-lo game's logic: how many guesses will be right is drawn when the
// game is made, and each next digit is drawn at the guess so that the guess
// turns out right or wrong as that draw requires.
#pragma once

#include <cstdint>
#include <vector>

class HiLoGame {
public:
    // Rows of the win table; the game ends after this many right guesses.
    static constexpr int kRows = 12;
    static constexpr int kLowestDigit = 1;
    static constexpr int kHighestDigit = 9;

    struct Tables {
        std::vector<uint32_t> weights;
        // Row k pays the total bet times payouts[k]; it is reached with k + 1 right guesses.
        std::vector<int32_t> payouts;
    };
    static Tables currentTables();

    // Draws the paying row, then the first digit (4, 5 or 6), from kzq::Random.
    HiLoGame(const Tables& tables, int64_t totalBet);

    // Plays one guess: draws the next digit (kzq::Random) and returns whether
    // the guess was right. Nothing (false) once the game is over.
    bool guess(bool higher);
    // A wrong guess was made, or the last row was reached.
    bool over() const { return lost_ || guessIndex_ + 1 >= kRows; }
    // The total bet times the payout of the paying row (64-bit).
    int64_t win() const;
    // A uniform digit in [low, high]; a negative low reads as 1, a negative
    // high as 9 (the decoys of the rolling digit).
    static int randomNumber(int low, int high);

    int digit() const { return digit_; }
    int prevDigit() const { return prevDigit_; }
    // Index of the last guess (0 for the first); -1 before any.
    int guessIndex() const { return guessIndex_; }
    // Index of the last right guess, which is the paying row.
    int winIndex() const { return winIndex_; }
    bool lost() const { return lost_; }
    const std::vector<int32_t>& payouts() const { return payouts_; }
    int64_t totalBet() const { return totalBet_; }

private:
    std::vector<int32_t> payouts_;
    int64_t totalBet_ = 0;
    int digit_ = 0;
    int prevDigit_ = 0;
    int guessIndex_ = -1;
    int winIndex_ = 0;
    bool lost_ = false;
};
