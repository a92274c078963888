/*
 * Creates the game from the current tables and total bet in init(), which must succeed before a
 * guess is passed on.
 */
#include "view/bonus/HiLoBonusScene.h"

#include "view/bonus/logic/BonusBet.h"

bool HiLoBonusScene::init() {
    if (!BonusScene::init()) return false;
    game_ = std::make_unique<HiLoGame>(HiLoGame::currentTables(), BonusBet::totalBet());
    return true;
}

void HiLoBonusScene::setWinCoin(long long win) { payIn_.setWin(win); }

bool HiLoBonusScene::guessHighLower(bool higher) { return game_->guess(higher); }
