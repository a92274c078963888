#include "view/bonus/MatchTwoBonusScene.h"

bool MatchTwoBonusScene::init() {
    if (!BonusScene::init()) return false;
    // TODO(bonus games): not built yet; builds the plan of every level.
    return true;
}
