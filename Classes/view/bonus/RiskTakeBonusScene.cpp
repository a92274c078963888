#include "view/bonus/RiskTakeBonusScene.h"

bool RiskTakeBonusScene::init() {
    if (!BonusScene::init()) return false;
    // TODO(bonus games): not built yet; sets the chances.
    return true;
}
