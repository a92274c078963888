// Plays spins of one machine the way the slot scene does: each spin through
// LogicMan::startSpin, its result queue played event by event with the
// bookkeeping the screens run, free spins continued, and the bonus games and
// jigsaw bonus games played to their end by the fixed policy of BonusPlayer.
// Prints a transcript line per spin on request.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ReturnMeter.h"

namespace kzq {
class WEvent;
}

class SpinRunner {
public:
    explicit SpinRunner(FILE* out);
    ~SpinRunner();
    SpinRunner(const SpinRunner&) = delete;
    SpinRunner& operator=(const SpinRunner&) = delete;

    // Plays up to count spins; a balance that cannot pay the smallest bet is
    // topped up with the new-player balance (counted), as a buying player
    // would. transcript prints a line per spin; progress a line on stderr.
    void play(int64_t count, bool transcript, bool progress);
    // The summary of everything played.
    void printSummary() const;
    const ReturnMeter& meter() const { return meter_; }

private:
    void onBigWin(kzq::WEvent* event);
    void onJackpotComplete(kzq::WEvent* event);
    void onFlameComplete(kzq::WEvent* event);
    void onFlameModeExpire(kzq::WEvent* event);
    void onJigsawCompleted(kzq::WEvent* event);
    void onShowBetResults(kzq::WEvent* event);
    void onLevelUp(kzq::WEvent* event);
    void note(const std::string& text);
    void printSpin(int64_t number, int64_t bet) const;

    FILE* out_;
    ReturnMeter meter_;
    std::vector<std::string> notes_;
    // Whether the spin being presented was a free spin.
    bool freeSpin_ = false;
    int64_t topUps_ = 0;
    int64_t jackpotsPaid_ = 0;
    int64_t bonusGames_ = 0;
    int64_t jigsawGames_ = 0;
    // The spin being presented: the balance before it and what it charged.
    int64_t coinsBeforeSpin_ = 0;
    int64_t spinBet_ = 0;
    int64_t bigWins_ = 0;
    int64_t freeSeries_ = 0;
    int levelAtStart_ = 0;
    int64_t coinsAtStart_ = 0;
};
