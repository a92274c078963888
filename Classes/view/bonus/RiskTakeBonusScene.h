// The logic of the risk-take bonus game: sets the chances when created and pays
// the amount taken once, at the end.
#pragma once

#include "view/bonus/BonusScene.h"

class RiskTakeBonusScene : public BonusScene {
public:
    // The frame's initialisation, then the game's draw; false when the layer's fails.
    bool init() override;

protected:
    RiskTakeBonusScene() = default;
};
