// The jigsaw bonus game's logic: 12 multipliers drawn without replacement from
// 36 weighted candidates when the screen is loaded; the k-th piece removed
// shows the k-th drawn multiplier, whichever piece it is. The win is the sum
// times the per-line bet.
#pragma once

#include <cstdint>
#include <vector>

class JigsawGame {
public:
    static constexpr int kCandidates = 36;
    static constexpr int kPicks = 12;

    struct Tables {
        // Multipliers and weights of the candidates; only the first 36 count,
        // a missing one counts as 0 and a negative weight as 0.
        std::vector<int32_t> payouts;
        std::vector<int32_t> weights;
    };
    static Tables currentTables();

    // Draws the 12 multipliers from kzq::Random, one weighted choice each.
    JigsawGame(const Tables& tables, int64_t perLineBet);

    // Removes a piece: returns the next drawn multiplier and adds it to the
    // sum; -1 once all 12 are removed.
    int pick();
    bool over() const { return picksLeft_ <= 0; }
    int picksLeft() const { return picksLeft_; }
    int picksMade() const { return picksMade_; }
    int64_t multiplierSum() const { return multiplierSum_; }
    // The multiplier sum times the per-line bet (64-bit).
    int64_t win() const;
    int64_t perLineBet() const { return perLineBet_; }
    // The candidates; the first 12 are the drawn ones in the order they show.
    const std::vector<int>& pieceValues() const { return pieceValues_; }

private:
    std::vector<int> pieceValues_;
    std::vector<uint32_t> pieceWeights_;
    int64_t perLineBet_ = 0;
    int picksLeft_ = kPicks;
    int picksMade_ = 0;
    int64_t multiplierSum_ = 0;
};
