#include "SpinRunner.h"

#include <cinttypes>
#include <cstdlib>

#include "BonusPlayer.h"
#include "kzq/core/WEvent.h"
#include "logic/BetConfig.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LevelUpEvent.h"
#include "logic/LogicMan.h"

namespace {

// One character per symbol in the transcript.
char symbolChar(int id) {
    if (id < 0) return id == -kSymbolWild ? 'w' : '.';  // the upper part of a tall symbol
    if (id >= kSymbolOrdinaryFirst) return static_cast<char>('A' + (id - kSymbolOrdinaryFirst) % 26);
    switch (id) {
        case kSymbolFlame: return 'F';
        case kSymbolJigsaw: return 'P';
        case kSymbolExp: return 'X';
        case kSymbolBonus: return 'B';
        case kSymbolWild: return 'W';
        case kSymbolScatter: return 'S';
        case 0: return '?';
        default: return static_cast<char>('0' + id);  // letters 1 to 5
    }
}

std::string coinText(int64_t hundredths) {
    char text[32];
    const int64_t whole = hundredths / 100;
    const int64_t cents = std::llabs(hundredths % 100);
    std::snprintf(text, sizeof text, "%s%" PRId64 ".%02" PRId64, hundredths < 0 && whole == 0 ? "-" : "", whole, cents);
    return text;
}

std::string lettersText(int flag) {
    std::string text;
    for (int letter = 1; letter <= 5; ++letter) text += (flag & (1 << (letter - 1))) != 0 ? char('0' + letter) : '-';
    return text;
}

}  // namespace

SpinRunner::SpinRunner(FILE* out) : out_(out) {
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
}

SpinRunner::~SpinRunner() { EventMan::getInstance()->removeAllForListener(this); }

void SpinRunner::note(const std::string& text) { notes_.push_back(text); }

void SpinRunner::onBigWin(kzq::WEvent*) {
    ++bigWins_;
    LogicMan::getInstance()->onBigWin();
    note("big win");
}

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

void SpinRunner::onJigsawCompleted(kzq::WEvent*) {
    ++jigsawGames_;
    const int64_t win = BonusPlayer::playJigsawBonusGame();
    meter_.addWin(ReturnMeter::Source::JigsawGame, win);
    note("jigsaw complete: jigsaw bonus game won " + coinText(win));
}

void SpinRunner::onShowBetResults(kzq::WEvent*) {
    const Game* game = Game::getInstance();
    LogicMan* logic = LogicMan::getInstance();
    if (!game->bonusLines.empty()) {
        ++bonusGames_;
        const int64_t win = BonusPlayer::playBonusGame(game->curSlotConfig->bonusId);
        meter_.addWin(ReturnMeter::Source::BonusGame, win);
        note("bonus game won " + coinText(win));
    }
    // A series starts when a paid spin wins free spins and ends with its last spin.
    if (!freeSpin_ && game->wonFreeSpins > 0) {
        ++freeSeries_;
        logic->startFreeSpin();
        note("free spins start: " + std::to_string(game->wonFreeSpins));
    } else if (freeSpin_ && game->freeSpins <= 0) {
        note("free spins end: " + std::to_string(game->totalFreeSpins) + " won " + coinText(game->freeSpinWinCoins));
        logic->endFreeSpin();
    } else if (freeSpin_ && game->wonFreeSpins > 0) {
        note("free spins more: " + std::to_string(game->wonFreeSpins));
    }
}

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

void SpinRunner::play(int64_t count, bool transcript, bool progress) {
    Game* game = Game::getInstance();
    LogicMan* logic = LogicMan::getInstance();
    const int64_t progressStep = count >= 100 ? count / 100 : 1;
    for (int64_t number = 1; number <= count; ++number) {
        notes_.clear();
        freeSpin_ = game->freeSpins > 0 || game->flameModeStartTime > 0;
        coinsBeforeSpin_ = game->coins;
        if (logic->startSpin() != LogicMan::kSpinSettled) {
            ++topUps_;
            note("out of coins: topped up with " + coinText(Game::kNewPlayerCoins));
            game->setCoins(game->coins + Game::kNewPlayerCoins);
            coinsBeforeSpin_ = game->coins;
            if (logic->startSpin() != LogicMan::kSpinSettled) {
                std::fprintf(out_, "stopped: the balance cannot pay the smallest bet\n");
                return;
            }
        }
        const int64_t bet =
            freeSpin_ ? 0 : static_cast<int64_t>(BetConfig::getBet(game->betLevel)) * game->betLineCount;
        spinBet_ = bet;
        meter_.addSpin(bet, game->winCoins);
        // The reels have stopped: present the results one event at a time.
        while (!logic->getDelayedEvents().empty() || !logic->getDelayedLevelUpEvents().empty()) {
            logic->checkDelayedEvent();
        }
        if (transcript) printSpin(number, bet);
        if (progress && (number % progressStep == 0 || number == count)) {
            std::fprintf(stderr, "\rplayed %" PRId64 " of %" PRId64 " spins (%" PRId64 " %%)", number, count,
                         number * 100 / count);
            if (number == count) std::fprintf(stderr, "\n");
        }
    }
}

void SpinRunner::printSpin(int64_t number, int64_t bet) const {
    const Game* game = Game::getInstance();
    const SlotConfig* slot = game->curSlotConfig;
    std::string grid;
    for (int row = slot->rows - 1; row >= 0; --row) {
        if (!grid.empty()) grid += " |";
        for (int reel = 0; reel < slot->reels; ++reel) {
            grid += ' ';
            grid += symbolChar(game->reelSymbols[static_cast<size_t>(row * slot->reels + reel)]);
        }
    }
    std::fprintf(out_,
                 "%5" PRId64
                 " %s bet %9s win %10s |%s | free %d | letters %s | pieces %d | flames %d | level %d | coins %s\n",
                 number, bet == 0 ? "free" : "paid", coinText(bet).c_str(), coinText(game->winCoins).c_str(),
                 grid.c_str(), game->freeSpins, lettersText(game->jackpotFlag).c_str(), game->jigsawPieces,
                 game->flameProgress, game->level, coinText(game->coins).c_str());
    for (const std::string& text : notes_) std::fprintf(out_, "        %s\n", text.c_str());
}

void SpinRunner::printSummary() const {
    using Source = ReturnMeter::Source;
    using Share = ReturnMeter::Share;
    const Game* game = Game::getInstance();
    std::fprintf(out_, "summary: machine %d, %" PRId64 " spins (%" PRId64 " paid, %" PRId64 " free)\n", game->curSlotId,
                 meter_.spins(), meter_.paidSpins(), meter_.spins() - meter_.paidSpins());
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
