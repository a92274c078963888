// The player's coins in the top bar of the lobby and the slot scene: a counting
// number that follows "kEventTypeCoinChanged", with a buy button to the coin shop.
#pragma once

#include "engine/nodes/Node.h"
#include "kzq/ui/TickDigit.h"

namespace engine {
class Label;
class Menu;
class MenuItemImage;
}  // namespace engine
namespace kzq {
class WEvent;
}

class CoinNode : public engine::Node {
public:
    // Milliseconds a count takes; the sound of coins coming in.
    static constexpr int64_t kCountMs = 1000;
    static constexpr const char* kAddCoinSound = "audio/add_coin.mp3";

    // A new node laid out with "0", listening to its counter and to the game's coin
    // changes; null on failure.
    static CoinNode* create();
    bool init() override;
    ~CoinNode() override;

    // Shows `coins` (hundredths; the player's coins when negative): counting up over a
    // second with the coin sound when animated and not fewer than the counter's target,
    // otherwise at once.
    void showCoin(bool animate, long long coins);
    // "kEventTypeCoinChanged": counts to the player's coins.
    void onCoinChanged(kzq::WEvent* event);
    // Every counter step and its end: the label shows the counter with two decimals,
    // shrunk to fit 75 points.
    void onTickShowCoin(kzq::WEvent* event);
    // The buy button: the click, then the coin shop when exactly one shop is active.
    void buyBtnCallBack();

    engine::Label* coinLabel = nullptr;          // child
    engine::MenuItemImage* buyButton = nullptr;  // child of its menu
    float fontSize = 16.0f;
    kzq::TickDigit counter;
};
