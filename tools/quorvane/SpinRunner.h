// Plays spins of one machine the way the slot scene does: each spin through
// LogicMan::startSpin, its result queue played event by event with the
// bookkeeping the screens run, free spins continued, and the bonus games and
// jigsaw bonus games played to their end by the fixed policy of BonusPlayer.
// Every paid spin is played at one fixed stake (a bet level and a line count),
// so the summary is the game's return at that stake. Between spins the game
// clock moves on by kSpinSeconds and the game's clock ticks run for each
// second, as in a player's session (flame free-spin mode and the jackpot run
// out). Prints the machine's legend and a transcript line per spin on request.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ReturnMeter.h"

namespace kzq {
class WEvent;
}

class SpinRunner {
public:
    // Seconds of game time from one spin to the next: the reels turn, the win shows.
    static constexpr int64_t kSpinSeconds = 3;
    // The stake of every paid spin.
    struct Stake {
        int betLevel = 1;
        int lines = 0;  // 0: every line of the machine
    };

    // A settled spin, before its results play: its number, what it charged (0
    // for a free spin) and what its lines won (hundredths), the grid and the balance.
    struct SettledSpin {
        int64_t number = 0;
        int64_t bet = 0;
        int64_t win = 0;
        std::vector<int> grid;
        int64_t coins = 0;
    };
    using SpinObserver = std::function<void(const SettledSpin&)>;

    // Plays the machine being played (LogicMan::enterSlot before).
    SpinRunner(FILE* out, const Stake& stake);
    ~SpinRunner();
    SpinRunner(const SpinRunner&) = delete;
    SpinRunner& operator=(const SpinRunner&) = delete;

    // Plays up to count spins at the stake; a balance that cannot pay it is
    // topped up with the new-player balance (counted, as often as needed), as
    // a buying player would. transcript prints the legend and a line per spin;
    // progress a line on stderr. From the first spin on, the game clock is
    // the runner's: it stands still when no spin is played.
    void play(int64_t count, bool transcript, bool progress);
    // The summary of everything played, with the stake.
    void printSummary() const;
    const ReturnMeter& meter() const { return meter_; }
    // The stake as played: lines 0 resolved to the machine's line count.
    const Stake& stake() const { return stake_; }
    // Runs for each spin once it is settled, before its results play.
    void setSpinObserver(SpinObserver observer) { spinObserver_ = std::move(observer); }
    // Game's last spin as it was settled.
    static SettledSpin settledSpin(int64_t number, int64_t bet);
    // The transcript line of a settled spin with Game's counters (free spins,
    // letters, pieces, flames, level), newline included.
    static std::string spinLine(const SettledSpin& spin);

    // The transcript's mark of a symbol id: a distinct character for every
    // kind (jackpot letters "1" to "5", "F" flame, "P" jigsaw piece, "X"
    // experience, "B" bonus, "W" wild, "S" scatter, "a" onward the ordinary
    // symbols from 1000, "^" the upper part of a tall symbol, "?" none).
    static char symbolMark(int id);
    // Coins as text: whole coins, a point and the hundredths ("-0.50").
    static std::string coinText(int64_t hundredths);
    // One line naming every symbol of the machine with its mark.
    static std::string legend(int machineId);

private:
    void onBigWin(kzq::WEvent* event);
    void onJackpotComplete(kzq::WEvent* event);
    void onFlameComplete(kzq::WEvent* event);
    void onFlameModeExpire(kzq::WEvent* event);
    void onJigsawCompleted(kzq::WEvent* event);
    void onShowBetResults(kzq::WEvent* event);
    void onLevelUp(kzq::WEvent* event);
    void note(const std::string& text);
    // Level-ups play as the screens play them: not while a free-spin series
    // or flame free-spin mode runs (their spins keep the bet they started with).
    void playLevelUps();
    // Sets the stake for a paid spin and tops the balance up until it pays it.
    void prepareStake();
    // Moves the game clock on by seconds, running the clock ticks.
    void passTime(int64_t seconds);

    FILE* out_;
    Stake stake_;
    SpinObserver spinObserver_;
    ReturnMeter meter_;
    std::vector<std::string> notes_;
    // The game clock's device up-time while the runner plays (shared with the
    // clock source, which outlives the runner).
    std::shared_ptr<int64_t> upTime_;
    int64_t secondsPlayed_ = 0;
    // Whether the spin being presented was a free spin (of a series or of
    // flame free-spin mode), and whether it belonged to a free-spin series.
    bool freeSpin_ = false;
    bool seriesSpin_ = false;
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
