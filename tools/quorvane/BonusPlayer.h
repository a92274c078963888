// Plays the bonus games headless by a fixed policy, the same on every run: each
// game's logic driven to its end and its win paid into the coins as the game's
// screen pays it, for the current bet.
//   pick, match-two, multi-row, jigsaw: the first closed tile each time (which
//     tile does not change the outcome); roulette: spins until the game ends;
//   hi-lo: guesses higher on 1 to 5 and lower on 6 to 9 (the likelier side);
//   risk-take: risks while chances remain and keeps the last draw.
#pragma once

#include <cstdint>

class BonusPlayer {
public:
    // The themed bonus game of that bonus id, played and paid; returns its win
    // (hundredths of a coin); 0 for an id with no game.
    static int64_t playBonusGame(int bonusId);
    // The jigsaw bonus game for the per-line bet, played and paid; returns its win.
    static int64_t playJigsawBonusGame();
    // The hi-lo guess on a digit: higher (true) or lower.
    static bool guessesHigher(int digit) { return digit <= kGuessHigherUpTo; }

private:
    // Digits up to this are guessed lower than the next one.
    static constexpr int kGuessHigherUpTo = 5;
};
