// The icons that fly from a collected reward to the heads-up display (coins to the
// counter, experience to the badge), shared by the daily bonus and the tasks popup,
// and the refresh their first landing starts.
#pragma once

#include "engine/math/Vec2.h"

namespace engine {
class Node;
}

class RewardFlight {
public:
    // Icons per flight, their spread around the start (points), their time in the
    // air and the delay between two of them (seconds).
    static constexpr int kIconCount = 15;
    static constexpr float kSpread = 20.0f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kStagger = 0.04f;
    static constexpr int kIconZOrder = 999;
    // Where the heads-up display's coin and experience icons sit, design points.
    static constexpr engine::Vec2 kCoinTarget{23.0f, 302.0f};
    static constexpr engine::Vec2 kExpTarget{231.0f, 302.0f};

    // Coin icons from start (world point) to the counter; the first to land makes
    // the counter count ("kEventTypeCoinChanged").
    void flyCoins(engine::Node* parent, const engine::Vec2& start);
    // Experience icons to the badge; the first to land refreshes the badge
    // ("kEventTypeExpChanged") and plays the next queued event (a level-up).
    void flyExp(engine::Node* parent, const engine::Vec2& start);
    // The refreshes of the flights whose first icon has not landed, at once: the
    // popup carrying them goes away and its icons with it.
    void finishNow();

    bool isCoinRefreshPending() const { return coinRefreshesPending_ > 0; }
    bool isExpRefreshPending() const { return expRefreshesPending_ > 0; }

private:
    void coinsLanded();
    void expLanded();
    // count icons of the image at the scale; the first one runs landed on arrival.
    void fly(engine::Node* parent, const char* image, float scale, const engine::Vec2& start,
             const engine::Vec2& target, void (RewardFlight::*landed)());

    // Flights whose first icon has not landed yet.
    int coinRefreshesPending_ = 0;
    int expRefreshesPending_ = 0;
};
