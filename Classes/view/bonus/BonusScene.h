// The base of every themed bonus game: a layer that claims every touch, pays a win
// into the player's coins and hands back to the game core when the game is over.
#pragma once

#include "engine/nodes/Layer.h"

class BonusScene : public engine::Layer {
public:
    // The layer's initialisation with touch input on; false when the layer's fails.
    bool init() override;
    // Claims every touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Pays `win` (hundredths of a coin): the coins grow by it and the bonus-game win
    // becomes it. Called twice, it pays twice; the bases that keep a running total set
    // instead.
    virtual void setWinCoin(long long win);
    // Hands back to the game core (LogicMan::endBonusGame), once: a second call
    // before the scene has changed does nothing.
    void endGame();
    // Whether endGame() has run.
    bool hasEnded() const { return ended_; }

protected:
    BonusScene() = default;

private:
    bool ended_ = false;
};
