// The logic of the roulette bonus game: draws each wheel's slice when it is spun
// and pays the coin slice once, at the end.
#pragma once

#include "view/bonus/BonusScene.h"

class RouletteBonusScene : public BonusScene {
public:
protected:
    RouletteBonusScene() = default;
};
