/*
 * Builds the game once the base has initialised; gameEnd() sets the win only when finish() accepts
 * the call.
 */
#include "view/bonus/RiskTakeBonusScene.h"

#include "view/bonus/logic/BonusBet.h"

bool RiskTakeBonusScene::init() {
    if (!BonusScene::init()) return false;
    game_ = std::make_unique<RiskTakeGame>(RiskTakeGame::currentTables(), BonusBet::totalBet());
    return true;
}

void RiskTakeBonusScene::gameEnd() {
    if (!game_->finish()) return;
    setWinCoin(game_->currentWin());
    endGame();
}
