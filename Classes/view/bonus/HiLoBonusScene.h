// The logic of the hi-lo bonus game: draws how many guesses will be right when
// created and pays the row of the last right guess once, at the end.
#pragma once

#include "view/bonus/BonusScene.h"

class HiLoBonusScene : public BonusScene {
public:
    // The frame's initialisation, then the game's draw; false when the layer's fails.
    bool init() override;
    // Sets the coins to those at the start plus `win` (a running total) and the
    // bonus-game win to `win`.
    void setWinCoin(long long win) override;

protected:
    HiLoBonusScene() = default;
};
