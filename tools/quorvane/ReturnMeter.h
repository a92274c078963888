// The return-to-player measurement of a run of spins: total bet and win by
// where the win came from, the returns of the base game and of the bonus games
// with their 95 % intervals, and the hit frequency. A round is a paid spin with
// the free spins, bonus games and rewards that follow it, so the intervals
// count whole rounds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class ReturnMeter {
public:
    // Where a win came from.
    enum class Source { LineWins, Jackpot, BonusGame, JigsawGame, LevelReward };
    static constexpr int kSources = 5;
    // Returns measured with their intervals: the base game (line wins and
    // jackpots), the bonus games (themed and jigsaw), and everything together.
    enum class Share { Base, Bonus, All };

    // One settled spin: what it charged (0 for a free spin) and what its lines
    // won, hundredths of a coin.
    void addSpin(int64_t bet, int64_t win);
    // A win of the last spin's round from elsewhere than its lines.
    void addWin(Source source, int64_t win);

    int64_t spins() const { return spins_; }
    int64_t paidSpins() const { return paidSpins_; }
    int64_t hits() const { return hits_; }
    int64_t totalBet() const { return totalBet_; }
    // Every source together, and one source.
    int64_t totalWin() const;
    int64_t winOf(Source source) const { return wins_[index(source)]; }
    // Line wins of a single spin, the largest.
    int64_t biggestWin() const { return biggestWin_; }
    // The share's win over the bet in percent; 0 without a bet.
    double returnPercent(Share share = Share::All) const;
    // Half the width of the 95 % interval of returnPercent(share), in percent
    // points; 0 with fewer than two rounds.
    double returnMargin95(Share share = Share::All) const;
    // A source's win over the bet in percent.
    double returnPercent(Source source) const;
    // Spins whose lines won anything, in percent of the spins.
    double hitPercent() const;

private:
    static size_t index(Source source) { return static_cast<size_t>(source); }
    static size_t index(Share share) { return static_cast<size_t>(share); }
    static bool counts(Share share, size_t source);
    void closeRound();

    int64_t spins_ = 0;
    int64_t paidSpins_ = 0;
    int64_t hits_ = 0;
    int64_t totalBet_ = 0;
    std::array<int64_t, kSources> wins_{};
    int64_t biggestWin_ = 0;
    // The open round, and the sums over closed rounds per share (as long
    // double: squares of coin amounts overflow 64 bits).
    int64_t roundBet_ = 0;
    std::array<int64_t, kSources> roundWins_{};
    bool roundOpen_ = false;
    int64_t rounds_ = 0;
    long double sumBet_ = 0;
    long double sumBet2_ = 0;
    struct Sums {
        long double win = 0;
        long double win2 = 0;
        long double betWin = 0;
    };
    std::array<Sums, 3> sums_{};
};
