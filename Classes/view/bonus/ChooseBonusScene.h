// The logic of the pick bonus game: draws the list of fifteen prizes when created
// and pays each prize as it is revealed, the coins growing by what the win grew.
#pragma once

#include <memory>

#include "view/bonus/BonusScene.h"
#include "view/bonus/logic/BonusPayIn.h"
#include "view/bonus/logic/PickGame.h"

class ChooseBonusScene : public BonusScene {
public:
    // The frame's initialisation, then the prize list for the current bet; false
    // when the layer's fails.
    bool init() override;
    // The win so far becomes `win`: the coins move by what it grew since the last
    // pay-in (coins credited elsewhere meanwhile stay) and the bonus-game win is `win`.
    void setWinCoin(long long win) override;
    // The drawn game; valid once init() succeeded.
    PickGame& game() { return *game_; }

protected:
    ChooseBonusScene() = default;

private:
    std::unique_ptr<PickGame> game_;
    BonusPayIn payIn_;
};
