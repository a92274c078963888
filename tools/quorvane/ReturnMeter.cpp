/*
 * Measures returns from running sums, so no round has to be stored. A paid spin closes the round
 * before it and opens its own; free spins and addWin add to the open round, so addWin must come
 * before the next paid spin. closeRound folds the round's bet and win, their squares and their
 * product into the sums that returnMargin95 reads.
 */
#include "ReturnMeter.h"

#include <cmath>

namespace {

// The two-sided 95 % point of the normal distribution.
constexpr double kZ95 = 1.959963984540054;

}  // namespace

// LevelReward belongs to All alone, so Base and Bonus need not add up to All.
bool ReturnMeter::counts(Share share, size_t source) {
    switch (share) {
        case Share::Base: return source == index(Source::LineWins) || source == index(Source::Jackpot);
        case Share::Bonus: return source == index(Source::BonusGame) || source == index(Source::JigsawGame);
        case Share::All: return true;
    }
    return false;
}

void ReturnMeter::addSpin(int64_t bet, int64_t win) {
    if (bet > 0) {
        // Must run before the new bet is added. Bets of 100, 0 and 100 make two rounds: the free
        // spin stays with the first, which the third spin closes.
        closeRound();
        ++paidSpins_;
    }
    roundOpen_ = true;
    roundBet_ += bet;
    roundWins_[index(Source::LineWins)] += win;
    ++spins_;
    if (win > 0) ++hits_;
    if (win > biggestWin_) biggestWin_ = win;
    totalBet_ += bet;
    wins_[index(Source::LineWins)] += win;
}

void ReturnMeter::addWin(Source source, int64_t win) {
    roundOpen_ = true;
    roundWins_[index(source)] += win;
    wins_[index(source)] += win;
}

int64_t ReturnMeter::totalWin() const {
    int64_t sum = 0;
    for (const int64_t win : wins_) sum += win;
    return sum;
}

void ReturnMeter::closeRound() {
    if (!roundOpen_) return;
    const long double b = roundBet_;
    ++rounds_;
    sumBet_ += b;
    sumBet2_ += b * b;
    for (size_t s = 0; s < sums_.size(); ++s) {
        // The round's wins are added up before squaring: 30 and 20 count as 2500, not as 900 plus
        // 400.
        long double w = 0;
        for (size_t source = 0; source < roundWins_.size(); ++source) {
            if (counts(static_cast<Share>(s), source)) w += roundWins_[source];
        }
        sums_[s].win += w;
        sums_[s].win2 += w * w;
        sums_[s].betWin += b * w;
    }
    roundBet_ = 0;
    roundWins_.fill(0);
    roundOpen_ = false;
}

double ReturnMeter::returnPercent(Share share) const {
    if (totalBet_ <= 0) return 0.0;
    int64_t win = 0;
    for (size_t source = 0; source < wins_.size(); ++source) {
        if (counts(share, source)) win += wins_[source];
    }
    return 100.0 * static_cast<double>(win) / static_cast<double>(totalBet_);
}

double ReturnMeter::returnPercent(Source source) const {
    if (totalBet_ <= 0) return 0.0;
    return 100.0 * static_cast<double>(winOf(source)) / static_cast<double>(totalBet_);
}

double ReturnMeter::returnMargin95(Share share) const {
    // The open round counts as closed here.
    long double n = static_cast<long double>(rounds_);
    long double sb = sumBet_, sbb = sumBet2_;
    // A copy, so that counting the open round leaves the stored sums alone.
    Sums s = sums_[index(share)];
    if (roundOpen_) {
        const long double b = roundBet_;
        long double w = 0;
        for (size_t source = 0; source < roundWins_.size(); ++source) {
            if (counts(share, source)) w += roundWins_[source];
        }
        n += 1;
        sb += b;
        sbb += b * b;
        s.win += w;
        s.win2 += w * w;
        s.betWin += b * w;
    }
    if (n < 2 || sb <= 0) return 0.0;
    // The ratio estimator's variance by the delta method: the spread of the
    // rounds' win minus ratio times bet, over the mean bet.
    const long double ratio = s.win / sb;
    // Equals the sum of (win - ratio * bet) squared. Two rounds of bet 100 winning 0 and 200 have
    // ratio 1 and residual 40000 - 40000 + 20000 = 20000; the standard error is then 1 and the
    // margin about 196 points.
    const long double residual = s.win2 - 2 * ratio * s.betWin + ratio * ratio * sbb;
    const long double variance = residual / (n - 1);
    const long double meanBet = sb / n;
    const long double standardError = std::sqrt(static_cast<double>(variance / n)) / meanBet;
    return 100.0 * kZ95 * static_cast<double>(standardError);
}

double ReturnMeter::hitPercent() const {
    if (spins_ == 0) return 0.0;
    return 100.0 * static_cast<double>(hits_) / static_cast<double>(spins_);
}
