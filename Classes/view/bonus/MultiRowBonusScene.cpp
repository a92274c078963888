#include "view/bonus/MultiRowBonusScene.h"

bool MultiRowBonusScene::init() {
    if (!BonusScene::init()) return false;
    // TODO(bonus games): not built yet; records the coins at the start.
    return true;
}

void MultiRowBonusScene::setWinCoin(long long win) {
    // TODO(bonus games): not built yet; sets the coins to those at the start plus win.
    BonusScene::setWinCoin(win);
}
