/*
 * Plays spins without a screen and measures what they return. LogicMan settles each spin and
 * queues its results; play() then drains that queue, and the listeners registered in the
 * constructor do the bookkeeping the screens would do, book side wins in the meter and leave
 * notes. Those listeners read the members play() sets around startSpin(), such as the balance
 * before the spin, its bet and whether it belonged to a series, so these must be set before the
 * queue is drained. Notes are gathered per spin and printed under its transcript line.
 */
#include "SpinRunner.h"

#include <cinttypes>
#include <cstdlib>
#include <set>

#include "BonusPlayer.h"
#include "kzq/core/WEvent.h"
#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LevelUpEvent.h"
#include "logic/LogicMan.h"

namespace {

constexpr int kOrdinaryMarks = 26;  // "a" to "z"
constexpr int64_t kMinuteSeconds = 60;

const char* kindName(int id) {
    switch (id) {
        case kSymbolFlame: return "flame";
        case kSymbolJigsaw: return "jigsaw piece";
        case kSymbolExp: return "experience";
        case kSymbolBonus: return "bonus";
        case kSymbolWild: return "wild";
        case kSymbolScatter: return "scatter";
        default: return "special symbol";
    }
}

// Bit 0 stands for letter 1 and bit 4 for letter 5; a letter not held shows as "-". A flag of 5
// (bits 0 and 2) reads "1-3--".
std::string lettersText(int flag) {
    std::string text;
    for (int letter = 1; letter <= 5; ++letter) text += (flag & (1 << (letter - 1))) != 0 ? char('0' + letter) : '-';
    return text;
}

}  // namespace

// The ranges are tested before the switch: negative ids first, then the ordinary symbols, where
// the first gets "a" and the 26th "z". Later ones share "#" with unknown ids, so that mark alone
// does not identify a symbol.
char SpinRunner::symbolMark(int id) {
    if (id < 0) return '^';
    if (id >= kSymbolOrdinaryFirst) {
        const int n = id - kSymbolOrdinaryFirst;
        return n < kOrdinaryMarks ? static_cast<char>('a' + n) : '#';
    }
    switch (id) {
        case 0: return '?';
        case kSymbolFlame: return 'F';
        case kSymbolJigsaw: return 'P';
        case kSymbolExp: return 'X';
        case kSymbolBonus: return 'B';
        case kSymbolWild: return 'W';
        case kSymbolScatter: return 'S';
        default: return id >= 1 && id <= 5 ? static_cast<char>('0' + id) : '#';
    }
}

std::string SpinRunner::legend(int machineId) {
    const SlotConfig* slot = ConfigMan::getInstance()->getSlotConfig(machineId);
    if (slot == nullptr) return "";
    // The machine's symbols and the special ones a spin may plant.
    std::set<int> ids = {kSymbolFlame, kSymbolJigsaw, kSymbolExp};
    // The set drops duplicates and sorts by id, so a special symbol that is also in the machine's
    // table is named once.
    for (const auto& entry : slot->symbols) ids.insert(entry.first);
    std::string text = "legend: 1-5 jackpot letters";
    for (const int id : ids) {
        if (id >= 1 && id <= 5) continue;
        text += ", ";
        text += symbolMark(id);
        text += ' ';
        text += id >= kSymbolOrdinaryFirst ? "symbol " + std::to_string(id) : std::string(kindName(id));
    }
    return text + ", ^ upper part of a tall symbol\n";
}

// The bus is given a plain pointer to this object, so the destructor has to take every listener
// off again. A line count of 0 can be resolved only when a machine is already entered; otherwise
// it stays 0.
SpinRunner::SpinRunner(FILE* out, const Stake& stake) : out_(out), stake_(stake) {
    EventMan* bus = EventMan::getInstance();
    bus->addEventListener(kEventTypeBigWin, this, &SpinRunner::onBigWin);
    bus->addEventListener(kEventTypeJackpotComplete, this, &SpinRunner::onJackpotComplete);
    bus->addEventListener(kEventTypeFlameComplete, this, &SpinRunner::onFlameComplete);
    bus->addEventListener(kEventTypeFlameModeExpire, this, &SpinRunner::onFlameModeExpire);
    bus->addEventListener(kEventTypeJigsawCompleted, this, &SpinRunner::onJigsawCompleted);
    bus->addEventListener(kEventTypeShowBetResults, this, &SpinRunner::onShowBetResults);
    bus->addEventListener(kEventTypeLevelUp, this, &SpinRunner::onLevelUp);
    const Game* game = Game::getInstance();
    levelAtStart_ = game->level;
    coinsAtStart_ = game->coins;
    const SlotConfig* slot = game->curSlotConfig;
    if (stake_.lines == 0 && slot != nullptr && slot->scheme != nullptr) {
        stake_.lines = static_cast<int>(slot->scheme->lines.size());
    }
}

SpinRunner::~SpinRunner() { EventMan::getInstance()->removeAllForListener(this); }

// Events play before the spin's line is printed, because that line shows the balance they leave;
// their texts wait here meanwhile.
void SpinRunner::note(const std::string& text) { notes_.push_back(text); }

void SpinRunner::onBigWin(kzq::WEvent*) {
    ++bigWins_;
    LogicMan::getInstance()->onBigWin();
    note("big win");
}

// Recovers the pool from the shown amount. With 100000 before the spin, a bet of 500 and 349500
// shown, the pool is 349500 - 99500 = 250000, or 2500.00 coins. It relies on play() having set
// both spin members for this very spin.
void SpinRunner::onJackpotComplete(kzq::WEvent*) {
    ++jackpotsPaid_;
    LogicMan::getInstance()->onJackpot();
    // The shown coins are the pool plus the balance after the spin's charge.
    const int64_t pool = Game::getInstance()->jackpotShownCoins - (coinsBeforeSpin_ - spinBet_);
    meter_.addWin(ReturnMeter::Source::Jackpot, pool);
    note("jackpot " + coinText(pool));
}

void SpinRunner::onFlameComplete(kzq::WEvent*) {
    LogicMan::getInstance()->startFlameFreeSpin();
    note("flame free spins start");
}

void SpinRunner::onFlameModeExpire(kzq::WEvent*) {
    LogicMan::getInstance()->endFlameFreeSpin();
    note("flame free spins end");
}

// The whole jigsaw game is played inside the listener, so its win is booked before the next queued
// event is taken.
void SpinRunner::onJigsawCompleted(kzq::WEvent*) {
    ++jigsawGames_;
    const int64_t win = BonusPlayer::playJigsawBonusGame();
    meter_.addWin(ReturnMeter::Source::JigsawGame, win);
    note("jigsaw complete: jigsaw bonus game won " + coinText(win));
}

// Plays at most one bonus game per spin, however many bonus lines there are, then moves the
// free-spin series on. seriesSpin_ tells how the spin began, while the counters in Game tell how
// it ended; comparing the two separates a start, an end and an extension.
void SpinRunner::onShowBetResults(kzq::WEvent*) {
    const Game* game = Game::getInstance();
    LogicMan* logic = LogicMan::getInstance();
    if (!game->bonusLines.empty()) {
        ++bonusGames_;
        const int64_t win = BonusPlayer::playBonusGame(game->curSlotConfig->bonusId);
        meter_.addWin(ReturnMeter::Source::BonusGame, win);
        note("bonus game won " + coinText(win));
    }
    // A series starts when a spin outside one wins free spins and ends with
    // its last spin; flame free spins belong to no series.
    if (!seriesSpin_ && game->wonFreeSpins > 0) {
        ++freeSeries_;
        logic->startFreeSpin();
        note("free spins start: " + std::to_string(game->wonFreeSpins));
    } else if (seriesSpin_ && game->freeSpins <= 0) {
        // The totals go into the note before endFreeSpin() runs, so the text doesn't depend on
        // what that call does to them.
        note("free spins end: " + std::to_string(game->totalFreeSpins) + " won " + coinText(game->freeSpinWinCoins));
        logic->endFreeSpin();
    } else if (seriesSpin_ && game->wonFreeSpins > 0) {
        note("free spins more: " + std::to_string(game->wonFreeSpins));
    }
}

// Only measures the reward and adds no coins itself. A jump from level 3 to 5 sums the rewards of
// levels 4 and 5, since the old level is left out and the new one counted. The cast relies on this
// event type carrying a LevelUpEvent.
void SpinRunner::onLevelUp(kzq::WEvent* event) {
    const auto* up = static_cast<LevelUpEvent*>(event);
    LogicMan::getInstance()->onLevelUp();
    // Every level passed paid its reward coins when the experience was booked.
    int64_t reward = 0;
    for (int level = up->oldLevel + 1; level <= up->newLevel; ++level) {
        reward += ConfigMan::getInstance()->getRewardCoin(level);
    }
    meter_.addWin(ReturnMeter::Source::LevelReward, reward);
    note("level " + std::to_string(up->oldLevel) + " -> " + std::to_string(up->newLevel) + ", reward " +
         coinText(reward) + (up->slotUnlocked ? ", machine unlocked" : ""));
}

void SpinRunner::prepareStake() {
    Game* game = Game::getInstance();
    // Level-ups raise the bet level and the bet fitting would cut it: the
    // stake is set again before every paid spin.
    game->betLevel = stake_.betLevel;
    game->betLineCount = stake_.lines;
    // Widened before the multiplication so a high bet times many lines is computed in 64 bits. A
    // line bet of 20 on 25 lines needs 500, which is 5.00 coins.
    const int64_t totalBet = static_cast<int64_t>(BetConfig::getBet(stake_.betLevel)) * stake_.lines;
    // Each round adds one new-player balance and counts as one top-up, so a large stake can leave
    // several notes on a single spin.
    while (game->coins < totalBet) {
        ++topUps_;
        note("out of coins: topped up with " + coinText(Game::kNewPlayerCoins));
        game->setCoins(game->coins + Game::kNewPlayerCoins);
    }
}

// Steps second by second, moving the clock before the tick so that the tick sees the new time.
// play() must have created upTime_ first. The seconds run on across calls: at 3 a spin, the minute
// tick comes in every 20th pause.
void SpinRunner::passTime(int64_t seconds) {
    LogicMan* logic = LogicMan::getInstance();
    for (int64_t s = 0; s < seconds; ++s) {
        *upTime_ += 1;
        ++secondsPlayed_;
        logic->updateTimeInSeconds(1.0f);
        if (secondsPlayed_ % kMinuteSeconds == 0) logic->updateTimeInMinutes(static_cast<float>(kMinuteSeconds));
    }
}

// Per spin the order matters: time passes, the kind of spin is decided, the stake is set, the spin
// settles, its results play, and its line is printed. Stops early when a spin does not settle, and
// that spin is not metered.
void SpinRunner::play(int64_t count, bool transcript, bool progress) {
    Game* game = Game::getInstance();
    LogicMan* logic = LogicMan::getInstance();
    if (!upTime_) {
        // The game clock goes on from where it stands, stepped by the runner.
        upTime_ = std::make_shared<int64_t>(Game::getUpTime());
        // The lambda holds its own share of the counter, so the game clock stays valid after the
        // runner is gone. A second play() finds upTime_ set and goes on with the same clock.
        Game::setUpTimeSource([clock = upTime_] { return *clock; });
    }
    if (transcript && game->curSlotConfig != nullptr) std::fputs(legend(game->curSlotId).c_str(), out_);
    // One report per hundredth of the run: 250 spins report every 2nd one. Below 100 the step is
    // 1, since a step of 0 would break the modulo further down.
    const int64_t progressStep = count >= 100 ? count / 100 : 1;
    for (int64_t number = 1; number <= count; ++number) {
        // Cleared before time passes, so whatever the clock ticks, late level-ups and top-ups note
        // is printed with the spin they precede.
        notes_.clear();
        if (meter_.spins() > 0) passTime(kSpinSeconds);
        // Read after the clock ticks, because flame mode can run out during them and the next spin
        // is then a paid one.
        seriesSpin_ = game->freeSpins > 0;
        freeSpin_ = seriesSpin_ || game->flameModeStartTime > 0;
        if (!freeSpin_) {
            // Level-ups held back during free spins play first, as they can raise the bet level
            // that prepareStake() then sets back.
            playLevelUps();
            prepareStake();
        }
        coinsBeforeSpin_ = game->coins;
        if (logic->startSpin() != LogicMan::kSpinSettled) {
            std::fprintf(out_, "stopped: the balance cannot pay the smallest bet\n");
            return;
        }
        // Read from Game right after the spin settled and before its events play, while a level-up
        // cannot yet have changed the bet level.
        const int64_t bet =
            freeSpin_ ? 0 : static_cast<int64_t>(BetConfig::getBet(game->betLevel)) * game->betLineCount;
        spinBet_ = bet;
        meter_.addSpin(bet, game->winCoins);
        const SettledSpin spin = settledSpin(number, bet);
        // The observer gets the balance before side games and level-ups; the transcript line below
        // takes a new snapshot for the balance after them.
        if (spinObserver_) spinObserver_(spin);
        // The reels have stopped: present the results one event at a time.
        while (!logic->getDelayedEvents().empty()) logic->checkDelayedEvent();
        playLevelUps();
        if (transcript) {
            // The balance after everything the spin brought.
            std::fputs(spinLine(settledSpin(number, bet)).c_str(), out_);
            for (const std::string& text : notes_) std::fprintf(out_, "        %s\n", text.c_str());
        }
        if (progress && (number % progressStep == 0 || number == count)) {
            std::fprintf(stderr, "\rplayed %" PRId64 " of %" PRId64 " spins (%" PRId64 " %%)", number, count,
                         number * 100 / count);
            if (number == count) std::fprintf(stderr, "\n");
        }
    }
}

// While free spins or flame mode run it leaves the level-ups queued, and a later call plays them.
// Both calls in play() come when the ordinary result queue has been drained.
void SpinRunner::playLevelUps() {
    const Game* game = Game::getInstance();
    LogicMan* logic = LogicMan::getInstance();
    if (game->freeSpins > 0 || game->flameModeStartTime > 0) return;
    while (!logic->getDelayedLevelUpEvents().empty()) logic->checkDelayedEvent();
}

SpinRunner::SettledSpin SpinRunner::settledSpin(int64_t number, int64_t bet) {
    const Game* game = Game::getInstance();
    SettledSpin spin;
    spin.number = number;
    spin.bet = bet;
    spin.win = game->winCoins;
    spin.grid = game->reelSymbols;
    spin.coins = game->coins;
    return spin;
}

// Division truncates toward zero, so -1234 splits into -12 and -34 and reads "-12.34". For -50 the
// whole part is 0 and loses its sign, hence the separate "-" that gives "-0.50".
std::string SpinRunner::coinText(int64_t hundredths) {
    char text[32];
    const int64_t whole = hundredths / 100;
    const int64_t cents = std::llabs(hundredths % 100);
    std::snprintf(text, sizeof text, "%s%" PRId64 ".%02" PRId64, hundredths < 0 && whole == 0 ? "-" : "", whole, cents);
    return text;
}

// Mixes the snapshot in spin with Game's counters at the time of the call, so call it before the
// next spin starts. A machine must be entered.
std::string SpinRunner::spinLine(const SettledSpin& spin) {
    const Game* game = Game::getInstance();
    const SlotConfig* slot = game->curSlotConfig;
    std::string grid;
    // Cells are stored row by row and the highest row is printed first: with 3 rows of 5 reels the
    // line begins with cells 10 to 14. A cell missing from the grid shows as "?".
    for (int row = slot->rows - 1; row >= 0; --row) {
        if (!grid.empty()) grid += " |";
        for (int reel = 0; reel < slot->reels; ++reel) {
            const size_t cell = static_cast<size_t>(row * slot->reels + reel);
            grid += ' ';
            grid += symbolMark(cell < spin.grid.size() ? spin.grid[cell] : 0);
        }
    }
    char line[512];
    std::snprintf(line, sizeof line,
                  "%5" PRId64
                  " %s bet %9s win %10s |%s | free %d | letters %s | pieces %d | flames %d | level %d | coins %s\n",
                  spin.number, spin.bet == 0 ? "free" : "paid", coinText(spin.bet).c_str(), coinText(spin.win).c_str(),
                  grid.c_str(), game->freeSpins, lettersText(game->jackpotFlag).c_str(), game->jigsawPieces,
                  game->flameProgress, game->level, coinText(spin.coins).c_str());
    return line;
}

// Shows the stake the runner was given, not the bet now in Game, which a level-up after the last
// spin may have raised. Level and coins compare the state at construction with the present one, so
// top-ups are part of the final balance.
void SpinRunner::printSummary() const {
    using Source = ReturnMeter::Source;
    using Share = ReturnMeter::Share;
    const Game* game = Game::getInstance();
    std::fprintf(out_, "summary: machine %d, %" PRId64 " spins (%" PRId64 " paid, %" PRId64 " free)\n", game->curSlotId,
                 meter_.spins(), meter_.paidSpins(), meter_.spins() - meter_.paidSpins());
    const int64_t perLine = BetConfig::getBet(stake_.betLevel);
    std::fprintf(out_, "  stake          bet level %d (%s a line), %d lines: %s a paid spin\n", stake_.betLevel,
                 coinText(perLine).c_str(), stake_.lines, coinText(perLine * stake_.lines).c_str());
    std::fprintf(out_, "  total bet      %s\n", coinText(meter_.totalBet()).c_str());
    std::fprintf(
        out_, "  total win      %s (lines %s, jackpots %s, bonus games %s, jigsaw games %s, level rewards %s)\n",
        coinText(meter_.totalWin()).c_str(), coinText(meter_.winOf(Source::LineWins)).c_str(),
        coinText(meter_.winOf(Source::Jackpot)).c_str(), coinText(meter_.winOf(Source::BonusGame)).c_str(),
        coinText(meter_.winOf(Source::JigsawGame)).c_str(), coinText(meter_.winOf(Source::LevelReward)).c_str());
    std::fprintf(out_, "  base game      %.2f %% +- %.2f (lines and jackpots, 95 %% interval)\n",
                 meter_.returnPercent(Share::Base), meter_.returnMargin95(Share::Base));
    std::fprintf(out_,
                 "  bonus games    %.2f %% +- %.2f (%" PRId64 " bonus games %.2f %%, %" PRId64
                 " jigsaw games %.2f %%, 95 %% interval)\n",
                 meter_.returnPercent(Share::Bonus), meter_.returnMargin95(Share::Bonus), bonusGames_,
                 meter_.returnPercent(Source::BonusGame), jigsawGames_, meter_.returnPercent(Source::JigsawGame));
    std::fprintf(out_, "  level rewards  %.2f %%\n", meter_.returnPercent(Source::LevelReward));
    std::fprintf(out_, "  return         %.2f %% +- %.2f (everything, 95 %% interval)\n", meter_.returnPercent(),
                 meter_.returnMargin95());
    std::fprintf(out_, "  hit frequency  %.2f %% of spins\n", meter_.hitPercent());
    std::fprintf(out_,
                 "  biggest win    %s, big wins %" PRId64 ", free-spin series %" PRId64 ", jackpots %" PRId64 "\n",
                 coinText(meter_.biggestWin()).c_str(), bigWins_, freeSeries_, jackpotsPaid_);
    std::fprintf(out_, "  level %d -> %d, coins %s -> %s, top-ups %" PRId64 "\n", levelAtStart_, game->level,
                 coinText(coinsAtStart_).c_str(), coinText(game->coins).c_str(), topUps_);
}
