// The multi-row game's logic: rows of five covered prizes; each row's outcome
// is drawn when the player picks, and the touched cover always holds the drawn
// prize. A bomb ends the game, and so does the last row.
#pragma once

#include <cstdint>
#include <vector>

class MultiRowGame {
public:
    // Covers in a row.
    static constexpr int kCovers = 5;
    // The payout value of a bomb, and the prize a bomb shows.
    static constexpr int32_t kBombValue = -1;
    static constexpr int64_t kBomb = -1;

    struct Tables {
        // Per row, payout values: 100 is one total bet; -1 is a bomb (any
        // negative value reads as one).
        std::vector<std::vector<int32_t>> payouts;
        // Per row, one weight per payout value.
        std::vector<std::vector<uint32_t>> weights;
    };
    static Tables currentTables();

    // Draws nothing yet; a table without rows is over at once.
    MultiRowGame(const Tables& tables, int64_t totalBet);

    // Draws the current row for a pick at index (0 to 4) from kzq::Random: the
    // prize under the touched cover, then the places of the others; advances
    // the row and returns the prize picked (kBomb for a bomb). -1 without a
    // row left or for an index outside the row.
    int64_t choose(int index);
    // A bomb was picked or the last row was played.
    bool gameOver() const { return gameOver_; }
    // Index of the next row to play; the number of rows.
    int row() const { return row_; }
    int rows() const { return static_cast<int>(payouts_.size()); }
    int chosenIndex() const { return chosenIndex_; }
    // The prizes of the row just drawn by position, hundredths; kBomb is a bomb.
    const std::vector<int64_t>& rowPrizes() const { return rowPrizes_; }
    // The sum of the prizes picked so far.
    int64_t totalWin() const { return totalWin_; }

private:
    std::vector<std::vector<int32_t>> payouts_;
    std::vector<std::vector<uint32_t>> weights_;
    int64_t totalBet_ = 0;
    int row_ = 0;
    bool gameOver_ = false;
    int chosenIndex_ = 0;
    int64_t totalWin_ = 0;
    std::vector<int64_t> rowPrizes_ = std::vector<int64_t>(kCovers, 0);
};
