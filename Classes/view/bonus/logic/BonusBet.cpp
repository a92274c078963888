#include "view/bonus/logic/BonusBet.h"

#include "logic/BetConfig.h"
#include "logic/Game.h"
#include "logic/SaturatingMath.h"

int64_t BonusBet::perLineBet() {
    const Game* game = Game::getInstance();
    // Outside a machine no bet is set (a bonus screen opened on its own).
    if (game->curSlotConfig == nullptr) return 0;
    return BetConfig::getBet(game->betLevel);
}

int64_t BonusBet::totalBet() { return SaturatingMath::mul(perLineBet(), Game::getInstance()->betLineCount); }
