// Pays a bonus game's running win into the player's coins: each pay-in moves
// the coins by what the win grew since the last one, so coins credited
// elsewhere while the game runs (a rating reward, a verified purchase) stay.
#pragma once

#include <cstdint>

class BonusPayIn {
public:
    // The game's whole win so far becomes win, hundredths of a coin: the coins
    // change by win minus what was paid before (Game::setCoins) and the
    // bonus-game win becomes win. The same win again changes nothing.
    void setWin(int64_t win);
    // What has been paid in so far.
    int64_t paid() const { return paid_; }

private:
    int64_t paid_ = 0;
};
