#include "SpinRunner.h"

#include <cinttypes>
#include <cstdlib>

#include "kzq/core/WEvent.h"
#include "logic/BetConfig.h"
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
    note("jackpot " + coinText(Game::getInstance()->jackpotShownCoins));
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
    ++jigsawGamesSkipped_;
    note("jigsaw complete: jigsaw bonus game skipped (not built yet)");
}

void SpinRunner::onShowBetResults(kzq::WEvent*) {
    const Game* game = Game::getInstance();
    LogicMan* logic = LogicMan::getInstance();
    if (!game->bonusLines.empty()) {
        ++bonusGamesSkipped_;
        note("bonus game skipped (not built yet)");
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
    note("level " + std::to_string(up->oldLevel) + " -> " + std::to_string(up->newLevel) +
         (up->slotUnlocked ? ", machine unlocked" : ""));
}

void SpinRunner::play(int64_t count, bool transcript, bool progress) {
    Game* game = Game::getInstance();
    LogicMan* logic = LogicMan::getInstance();
    const int64_t progressStep = count >= 100 ? count / 100 : 1;
    for (int64_t number = 1; number <= count; ++number) {
        notes_.clear();
        freeSpin_ = game->freeSpins > 0 || game->flameModeStartTime > 0;
        if (logic->startSpin() != LogicMan::kSpinSettled) {
            ++topUps_;
            note("out of coins: topped up with " + coinText(Game::kNewPlayerCoins));
            game->setCoins(game->coins + Game::kNewPlayerCoins);
            if (logic->startSpin() != LogicMan::kSpinSettled) {
                std::fprintf(out_, "stopped: the balance cannot pay the smallest bet\n");
                return;
            }
        }
        const int64_t bet =
            freeSpin_ ? 0 : static_cast<int64_t>(BetConfig::getBet(game->betLevel)) * game->betLineCount;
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
    const Game* game = Game::getInstance();
    std::fprintf(out_, "summary: machine %d, %" PRId64 " spins (%" PRId64 " paid, %" PRId64 " free)\n", game->curSlotId,
                 meter_.spins(), meter_.paidSpins(), meter_.spins() - meter_.paidSpins());
    std::fprintf(out_, "  total bet      %s\n", coinText(meter_.totalBet()).c_str());
    std::fprintf(out_, "  total win      %s\n", coinText(meter_.totalWin()).c_str());
    std::fprintf(out_, "  return         %.2f %% +- %.2f (95 %% interval)\n", meter_.returnPercent(),
                 meter_.returnMargin95());
    std::fprintf(out_, "  hit frequency  %.2f %% of spins\n", meter_.hitPercent());
    std::fprintf(out_, "  biggest win    %s, big wins %" PRId64 ", free-spin series %" PRId64 "\n",
                 coinText(meter_.biggestWin()).c_str(), bigWins_, freeSeries_);
    std::fprintf(out_, "  jackpots %" PRId64 ", bonus games skipped %" PRId64 ", jigsaw games skipped %" PRId64 "\n",
                 jackpotsPaid_, bonusGamesSkipped_, jigsawGamesSkipped_);
    std::fprintf(out_, "  level %d -> %d, coins %s -> %s, top-ups %" PRId64 "\n", levelAtStart_, game->level,
                 coinText(coinsAtStart_).c_str(), coinText(game->coins).c_str(), topUps_);
}
