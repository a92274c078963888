#include "ReturnMeter.h"

#include <cmath>

namespace {

// The two-sided 95 % point of the normal distribution.
constexpr double kZ95 = 1.959963984540054;

}  // namespace

void ReturnMeter::addSpin(int64_t bet, int64_t win) {
    if (bet > 0) {
        closeRound();
        ++paidSpins_;
    }
    roundOpen_ = true;
    roundBet_ += bet;
    roundWin_ += win;
    ++spins_;
    if (win > 0) ++hits_;
    if (win > biggestWin_) biggestWin_ = win;
    totalBet_ += bet;
    totalWin_ += win;
}

void ReturnMeter::closeRound() {
    if (!roundOpen_) return;
    const long double b = roundBet_;
    const long double w = roundWin_;
    ++rounds_;
    sumBet_ += b;
    sumWin_ += w;
    sumBet2_ += b * b;
    sumWin2_ += w * w;
    sumBetWin_ += b * w;
    roundBet_ = 0;
    roundWin_ = 0;
    roundOpen_ = false;
}

double ReturnMeter::returnPercent() const {
    if (totalBet_ <= 0) return 0.0;
    return 100.0 * static_cast<double>(totalWin_) / static_cast<double>(totalBet_);
}

double ReturnMeter::returnMargin95() const {
    // The open round counts as closed here.
    long double n = static_cast<long double>(rounds_);
    long double sb = sumBet_, sw = sumWin_, sbb = sumBet2_, sww = sumWin2_, sbw = sumBetWin_;
    if (roundOpen_) {
        const long double b = roundBet_;
        const long double w = roundWin_;
        n += 1;
        sb += b;
        sw += w;
        sbb += b * b;
        sww += w * w;
        sbw += b * w;
    }
    if (n < 2 || sb <= 0) return 0.0;
    // The ratio estimator's variance by the delta method: the spread of the
    // rounds' win minus ratio times bet, over the mean bet.
    const long double ratio = sw / sb;
    const long double residual = sww - 2 * ratio * sbw + ratio * ratio * sbb;
    const long double variance = residual / (n - 1);
    const long double meanBet = sb / n;
    const long double standardError = std::sqrt(static_cast<double>(variance / n)) / meanBet;
    return 100.0 * kZ95 * static_cast<double>(standardError);
}

double ReturnMeter::hitPercent() const {
    if (spins_ == 0) return 0.0;
    return 100.0 * static_cast<double>(hits_) / static_cast<double>(spins_);
}
