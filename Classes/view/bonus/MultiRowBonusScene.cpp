/*
 * Builds the game once the base has initialised, routes wins through the pay-in, and sets the
 * total before ending the game.
 */
#include "view/bonus/MultiRowBonusScene.h"

#include "view/bonus/logic/BonusBet.h"

bool MultiRowBonusScene::init() {
    if (!BonusScene::init()) return false;
    game_ = std::make_unique<MultiRowGame>(MultiRowGame::currentTables(), BonusBet::totalBet());
    return true;
}

void MultiRowBonusScene::setWinCoin(long long win) { payIn_.setWin(win); }

void MultiRowBonusScene::gameEnd() {
    setWinCoin(game_->totalWin());
    endGame();
}
