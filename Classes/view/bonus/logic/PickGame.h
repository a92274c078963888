// The pick game's logic: a prize list of 15 entries drawn when the game is
// made, revealed in list order by the taps; pieces of a drawn multiple of the
// total bet, two end marks after the last piece, then decoys.
#pragma once

#include <cstdint>
#include <vector>

#include "view/bonus/logic/GameShuffler.h"

class PickGame {
public:
    // Entries of the prize list, and the end marks (0) the game ends at.
    static constexpr int kEntries = 15;
    static constexpr int kEndMarks = 2;
    static constexpr int kFewestPieces = 4;
    static constexpr int kMostPieces = 12;

    struct Tables {
        std::vector<uint32_t> weights;
        // Multiples of the total bet, one per weight.
        std::vector<int32_t> payouts;
    };
    // The tables the game is tuned with now (ConfigMan).
    static Tables currentTables();

    // Draws the prize list for a total bet (hundredths of a coin) from
    // kzq::Random: the shuffler's seed, the payout, the number of pieces, the
    // pieces, the decoys; the pieces' order comes from the shuffler.
    PickGame(const Tables& tables, int64_t totalBet);

    // Reveals the next entry of the list and returns it (0: an end mark);
    // -1 once the game is over.
    int64_t pick();
    // The second end mark has been revealed.
    bool over() const { return zerosFound_ >= kEndMarks; }
    // The list's entries after the last revealed one (the decoys once over).
    std::vector<int64_t> unrevealed() const;

    const std::vector<int64_t>& prizes() const { return prizes_; }
    // Index of the last revealed entry; -1 before the first tap.
    int pickIndex() const { return pickIndex_; }
    int zerosFound() const { return zerosFound_; }
    // Sum of the prizes revealed so far.
    int64_t totalWin() const { return totalWin_; }
    // The drawn payout (multiple of the total bet) and number of pieces.
    int32_t payout() const { return payout_; }
    int pieceCount() const { return pieceCount_; }
    // The game's shuffler, which also spreads the decoys over the symbols left.
    GameShuffler& shuffler() { return shuffler_; }

private:
    // Appends up to n pieces of at least minimum units of unit hundredths.
    void drawPieces(int64_t n, int64_t unit, int64_t minimum);
    // Moves equal neighbours of the sorted pieces apart.
    void pullApartEqualPieces(int64_t unit);
    void roundToWholeCoins();

    GameShuffler shuffler_;
    std::vector<int64_t> prizes_;
    int pickIndex_ = -1;
    int zerosFound_ = 0;
    int64_t totalWin_ = 0;
    int32_t payout_ = 0;
    int pieceCount_ = 0;
};
