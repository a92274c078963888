/*
 * Gives bonus games their shared frame: touch input, paying a win into the coins and a single
 * hand-back to the game core.
 */
#include "view/bonus/BonusScene.h"

#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/SaturatingMath.h"

bool BonusScene::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool BonusScene::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void BonusScene::setWinCoin(long long win) {
    Game* game = Game::getInstance();
    game->setCoins(SaturatingMath::add(game->coins, win));
    game->bonusWinCoins = win;
}

void BonusScene::endGame() {
    if (ended_) return;
    // Set before the call, so endGame() reached again from within it returns at once.
    ended_ = true;
    LogicMan::getInstance()->endBonusGame();
}
