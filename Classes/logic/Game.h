// The player's state: everything the screens show and the game core settles.
#pragma once

#include <cstdint>

// TODO(player state): not built yet; the rest of the player's state, the
// settlement and the save record come with the game-core rules. The spin
// engine reads the three fields below.
class Game {
public:
    // The process-wide instance; the first call constructs it.
    static Game* getInstance();

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Lit jackpot letters, bit k - 1 for letter k; 31 = all five.
    int jackpotFlag = 0;
    // The current spin is a flame free spin.
    bool flameMode = false;
    // Spins since the running letter collection began.
    int64_t spinsSinceFirstJackpotSymbol = 0;

private:
    Game() = default;
};
