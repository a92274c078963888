#include "view/bonus/logic/BonusPayIn.h"

#include "logic/Game.h"
#include "logic/SaturatingMath.h"

void BonusPayIn::setWin(int64_t win) {
    Game* game = Game::getInstance();
    // Wins are never negative, so win - paid_ cannot overflow.
    game->setCoins(SaturatingMath::add(game->coins, win - paid_));
    game->bonusWinCoins = win;
    paid_ = win;
}
