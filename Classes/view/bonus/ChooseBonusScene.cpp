#include "view/bonus/ChooseBonusScene.h"

bool ChooseBonusScene::init() {
    if (!BonusScene::init()) return false;
    // TODO(bonus games): not built yet; builds the prize list and records the coins at the start.
    return true;
}

void ChooseBonusScene::setWinCoin(long long win) {
    // TODO(bonus games): not built yet; sets the coins to those at the start plus win.
    BonusScene::setWinCoin(win);
}
