// The logic of the risk-take bonus game: sets the chances when created and pays
// the amount taken once, at the end.
#pragma once

#include <memory>

#include "view/bonus/BonusScene.h"
#include "view/bonus/logic/RiskTakeGame.h"

class RiskTakeBonusScene : public BonusScene {
public:
    // The frame's initialisation, then the chances for the current bet; false
    // when the layer's fails.
    bool init() override;
    // Pays the last drawn win and hands back to the game core, once: a second call
    // (a second press of take, or take after the last chance) pays and ends nothing.
    void gameEnd();
    // The game; valid once init() succeeded.
    RiskTakeGame& game() { return *game_; }

protected:
    RiskTakeBonusScene() = default;

private:
    std::unique_ptr<RiskTakeGame> game_;
};
