/*
 * Builds the game from the current tables and total bet once the base has initialised.
 */
#include "view/bonus/MatchTwoBonusScene.h"

#include "view/bonus/logic/BonusBet.h"

bool MatchTwoBonusScene::init() {
    if (!BonusScene::init()) return false;
    game_ = std::make_unique<MatchTwoGame>(MatchTwoGame::currentTables(), BonusBet::totalBet());
    return true;
}
