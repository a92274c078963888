// The logic of the pick bonus game: draws the list of fifteen prizes when created
// and pays each prize as it is revealed, as coins at start plus the win so far.
#pragma once

#include "view/bonus/BonusScene.h"

class ChooseBonusScene : public BonusScene {
public:
    // The frame's initialisation, then the game's draw; false when the layer's fails.
    bool init() override;
    // Sets the coins to those at the start plus `win` (a running total) and the
    // bonus-game win to `win`.
    void setWinCoin(long long win) override;

protected:
    ChooseBonusScene() = default;
};
