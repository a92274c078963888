/*
 * Plays bonus games to their end without a screen and pays their wins. playBonusGame maps the id
 * to a kind of logic, runs that logic's loop on its current tables and returns the win, which the
 * loop has handed to a BonusPayIn. The jigsaw game takes another path: its win is added to the
 * coins directly.
 */
#include "BonusPlayer.h"

#include "logic/Game.h"
#include "logic/SaturatingMath.h"
#include "view/bonus/logic/BonusBet.h"
#include "view/bonus/logic/BonusPayIn.h"
#include "view/bonus/logic/HiLoGame.h"
#include "view/bonus/logic/JigsawGame.h"
#include "view/bonus/logic/MatchTwoGame.h"
#include "view/bonus/logic/MultiRowGame.h"
#include "view/bonus/logic/PickGame.h"
#include "view/bonus/logic/RiskTakeGame.h"
#include "view/bonus/logic/RouletteGame.h"

namespace {

// The game logic behind each bonus id (the themed scenes' bases).
enum class Logic { None, Pick, HiLo, MatchTwo, MultiRow, RiskTake, Roulette };

// Ids that share a logic differ only in their scenes. An unknown id such as 12 gives None, for
// which playBonusGame returns 0 but still clears bonusWinCoins and lastWinCoins.
Logic logicOf(int bonusId) {
    switch (bonusId) {
        case 1:
        case 4:
        case 11: return Logic::Pick;
        case 2:
        case 5:
        case 7: return Logic::MatchTwo;
        case 3:
        case 6: return Logic::HiLo;
        case 8: return Logic::RiskTake;
        case 9: return Logic::MultiRow;
        case 10: return Logic::Roulette;
        default: return Logic::None;
    }
}

int64_t playPick(int64_t totalBet) {
    PickGame game(PickGame::currentTables(), totalBet);
    BonusPayIn payIn;
    while (!game.over()) {
        // setWin gets the total so far, not the worth of this pick.
        if (game.pick() > 0) payIn.setWin(game.totalWin());
    }
    return game.totalWin();
}

int64_t playHiLo(int64_t totalBet) {
    HiLoGame game(HiLoGame::currentTables(), totalBet);
    while (!game.over()) game.guess(BonusPlayer::guessesHigher(game.digit()));
    BonusPayIn payIn;
    payIn.setWin(game.win());
    return game.win();
}

int64_t playMatchTwo(int64_t totalBet) {
    MatchTwoGame game(MatchTwoGame::currentTables(), totalBet);
    while (!game.paid() && game.startLevel()) {
        // Each level starts again at tile 0. The loop has no bound of its own and relies on a
        // match coming before the tiles run out.
        for (int tile = 0; !game.matched(); ++tile) game.tapObj(tile);
    }
    BonusPayIn payIn;
    payIn.setWin(game.win());
    return game.win();
}

int64_t playMultiRow(int64_t totalBet) {
    MultiRowGame game(MultiRowGame::currentTables(), totalBet);
    BonusPayIn payIn;
    while (!game.gameOver()) {
        // A bomb leaves the amount set by the earlier choices in place.
        if (game.choose(0) != MultiRowGame::kBomb) payIn.setWin(game.totalWin());
    }
    return game.totalWin();
}

int64_t playRiskTake(int64_t totalBet) {
    RiskTakeGame game(RiskTakeGame::currentTables(), totalBet);
    // The work is done in the condition: risks are taken until one returns false, and finish()
    // comes before the win is read.
    while (game.risk()) {
    }
    game.finish();
    BonusPayIn payIn;
    payIn.setWin(game.currentWin());
    return game.currentWin();
}

int64_t playRoulette(int64_t totalBet) {
    RouletteGame game(RouletteGame::currentTables(), totalBet);
    while (!game.gameOver()) {
        game.initLevel();
        game.startSpin();
    }
    BonusPayIn payIn;
    payIn.setWin(game.win());
    return game.win();
}

}  // namespace

int64_t BonusPlayer::playBonusGame(int bonusId) {
    Game* game = Game::getInstance();
    // Cleared before the game so that an earlier game's amount is not mixed into this one.
    game->bonusWinCoins = 0;
    const int64_t totalBet = BonusBet::totalBet();
    int64_t win = 0;
    switch (logicOf(bonusId)) {
        case Logic::Pick: win = playPick(totalBet); break;
        case Logic::HiLo: win = playHiLo(totalBet); break;
        case Logic::MatchTwo: win = playMatchTwo(totalBet); break;
        case Logic::MultiRow: win = playMultiRow(totalBet); break;
        case Logic::RiskTake: win = playRiskTake(totalBet); break;
        case Logic::Roulette: win = playRoulette(totalBet); break;
        case Logic::None: break;
    }
    // As after the game's screen: the double-up stake is gone.
    game->lastWinCoins = 0;
    return win;
}

int64_t BonusPlayer::playJigsawBonusGame() {
    JigsawGame game(JigsawGame::currentTables(), BonusBet::perLineBet());
    while (!game.over()) game.pick();
    Game* state = Game::getInstance();
    state->setCoins(SaturatingMath::add(state->coins, game.win()));
    return game.win();
}
