// The logic of the multi-row bonus game: draws each row when the player picks and
// pays each prize as it is picked, as coins at start plus the win so far.
#pragma once

#include "view/bonus/BonusScene.h"

class MultiRowBonusScene : public BonusScene {
public:
    // The frame's initialisation, then the game's draw; false when the layer's fails.
    bool init() override;
    // Sets the coins to those at the start plus `win` (a running total) and the
    // bonus-game win to `win`.
    void setWinCoin(long long win) override;

protected:
    MultiRowBonusScene() = default;
};
