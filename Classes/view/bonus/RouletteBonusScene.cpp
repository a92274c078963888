/*
 * Builds the roulette game, once the base scene has initialised, for the total bet then set.
 */
#include "view/bonus/RouletteBonusScene.h"

#include "view/bonus/logic/BonusBet.h"

bool RouletteBonusScene::init() {
    if (!BonusScene::init()) return false;
    game_ = std::make_unique<RouletteGame>(RouletteGame::currentTables(), BonusBet::totalBet());
    return true;
}
