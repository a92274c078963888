/*
 * Draws the game only after the base init succeeds; wins go through the pay-in instead of the
 * base's adding.
 */
#include "view/bonus/ChooseBonusScene.h"

#include "view/bonus/logic/BonusBet.h"

bool ChooseBonusScene::init() {
    if (!BonusScene::init()) return false;
    game_ = std::make_unique<PickGame>(PickGame::currentTables(), BonusBet::totalBet());
    return true;
}

void ChooseBonusScene::setWinCoin(long long win) { payIn_.setWin(win); }
