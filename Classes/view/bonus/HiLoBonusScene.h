// The logic of the hi-lo bonus game: draws how many guesses will be right when
// created and pays the row of the last right guess once, at the end.
#pragma once

#include <memory>

#include "view/bonus/BonusScene.h"
#include "view/bonus/logic/BonusPayIn.h"
#include "view/bonus/logic/HiLoGame.h"

class HiLoBonusScene : public BonusScene {
public:
    // The frame's initialisation, then the paying row and the first digit for the
    // current bet; false when the layer's fails.
    bool init() override;
    // The win becomes `win`: the coins move by what it grew since the last pay-in
    // and the bonus-game win is `win`.
    void setWinCoin(long long win) override;
    // Plays one guess: the next digit is drawn. Returns whether it was right.
    bool guessHighLower(bool higher);
    // The total bet times the payout of the paying row.
    long long getBonusCoin() const { return game_->win(); }
    // The drawn game; valid once init() succeeded.
    const HiLoGame& game() const { return *game_; }

protected:
    HiLoBonusScene() = default;

private:
    std::unique_ptr<HiLoGame> game_;
    BonusPayIn payIn_;
};
