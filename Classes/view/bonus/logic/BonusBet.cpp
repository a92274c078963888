#include "view/bonus/logic/BonusBet.h"

#include "logic/BetConfig.h"
#include "logic/Game.h"
#include "logic/SaturatingMath.h"

int64_t BonusBet::perLineBet() { return BetConfig::getBet(Game::getInstance()->betLevel); }

int64_t BonusBet::totalBet() { return SaturatingMath::mul(perLineBet(), Game::getInstance()->betLineCount); }
