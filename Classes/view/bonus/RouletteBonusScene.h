// The logic of the roulette bonus game: draws each wheel's slice when it is spun
// and pays the coin slice once, at the end.
#pragma once

#include <memory>

#include "view/bonus/BonusScene.h"
#include "view/bonus/logic/RouletteGame.h"

class RouletteBonusScene : public BonusScene {
public:
    // The frame's initialisation and the wheels for the current bet; nothing is
    // drawn yet. False when the layer's fails.
    bool init() override;
    // The game; valid once init() succeeded.
    RouletteGame& game() { return *game_; }

protected:
    RouletteBonusScene() = default;

private:
    std::unique_ptr<RouletteGame> game_;
};
