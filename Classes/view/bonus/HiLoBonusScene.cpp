#include "view/bonus/HiLoBonusScene.h"

bool HiLoBonusScene::init() {
    if (!BonusScene::init()) return false;
    // TODO(bonus games): not built yet; draws the row of the last right guess and the first digit, records the coins at
    // the start.
    return true;
}

void HiLoBonusScene::setWinCoin(long long win) {
    // TODO(bonus games): not built yet; sets the coins to those at the start plus win.
    BonusScene::setWinCoin(win);
}
