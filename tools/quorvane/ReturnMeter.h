// The return-to-player measurement of a run of spins: total bet and win, the
// return with its 95 % interval, and the hit frequency. A round is a paid spin
// with the free spins that follow it, so the interval counts whole rounds.
#pragma once

#include <cstdint>

class ReturnMeter {
public:
    // One settled spin: what it charged (0 for a free spin) and what it won,
    // hundredths of a coin.
    void addSpin(int64_t bet, int64_t win);

    int64_t spins() const { return spins_; }
    int64_t paidSpins() const { return paidSpins_; }
    int64_t hits() const { return hits_; }
    int64_t totalBet() const { return totalBet_; }
    int64_t totalWin() const { return totalWin_; }
    int64_t biggestWin() const { return biggestWin_; }
    // Win over bet in percent; 0 without a bet.
    double returnPercent() const;
    // Half the width of the 95 % interval of returnPercent(), in percent points;
    // 0 with fewer than two rounds.
    double returnMargin95() const;
    // Spins that won anything, in percent of the spins.
    double hitPercent() const;

private:
    void closeRound();

    int64_t spins_ = 0;
    int64_t paidSpins_ = 0;
    int64_t hits_ = 0;
    int64_t totalBet_ = 0;
    int64_t totalWin_ = 0;
    int64_t biggestWin_ = 0;
    // The open round and the sums over closed rounds (as long double: squares
    // of coin amounts overflow 64 bits).
    int64_t roundBet_ = 0;
    int64_t roundWin_ = 0;
    bool roundOpen_ = false;
    int64_t rounds_ = 0;
    long double sumBet_ = 0;
    long double sumWin_ = 0;
    long double sumBet2_ = 0;
    long double sumWin2_ = 0;
    long double sumBetWin_ = 0;
};
